/*
 * Carries paths from the current set to an agent in two stages, working on a private list. TryOn
 * is a trial that may replace the list by what the agent made of it; HandTo then values the agent
 * from that list, so it should follow a successful trial on the same agent. DismissRest deals with
 * whatever is left in the list at the end.
 */
#include "StackedResults.h"

#include <interaction/VEKPathElementAgent.h>
#include <scene/VEKHSO.h>
#include <scene/VEKPathElement.h>
#include <shape/VEKIVopContextualManager.h>

namespace {

constexpr int silently = 0;

bool TakesOne(const VEKPathElementAgent& agent)
{
    return agent.GetBehavior() & VEKAgentTakesOne;
}

bool TakesMany(const VEKPathElementAgent& agent)
{
    // With both bits set, taking one wins, so an agent is never treated as both.
    return !TakesOne(agent) && (agent.GetBehavior() & VEKAgentTakesMany);
}

VEKPathElement* PathAt(const VEKSO& paths, int position)
{
    return VEKQuery<VEKPathElement>(paths[position]);
}

} // namespace

StackedResults::StackedResults(VEKSO& currentSet) : _currentSet(currentSet)
{
    for (const VEKRef<VEKBaseUnknown>& element : currentSet.GetElements())
        _paths->AddElement(VEKQuery<VEKPathElement>(element.Get()), silently);
}

bool StackedResults::TryOn(VEKPathElementAgent& agent)
{
    // Initialised before the trial so that no earlier value counts, and after it so that the trial
    // leaves none behind.
    agent.InitializeAcquisition();
    const bool accepted = TakesMany(agent) ? TryEach(agent) : TryFirst(agent);
    agent.InitializeAcquisition();
    return accepted;
}

bool StackedResults::TryFirst(VEKPathElementAgent& agent)
{
    const VEKRef first = VEKShare(PathAt(*_paths, 0));
    if (!first || !agent.TryValue(first.Get()))
        return false;
    // An agent may turn the path into another one. With paths a, b and c, if a becomes d, only d
    // remains; if a is kept, all three stay.
    if (VEKPathElement* value = agent.GetValue(); TakesOne(agent) && value && *value != *first) {
        _paths->Empty(silently);
        _paths->AddElement(value, silently);
    }
    return true;
}

bool StackedResults::TryEach(VEKPathElementAgent& agent)
{
    const auto gathered = VEKMake<VEKSO>();
    bool accepted = false;
    for (const VEKRef<VEKBaseUnknown>& path : _paths->GetElements()) {
        // Each path starts from an empty agent, so its values must be gathered before the next
        // round. If the second of three paths is refused, the values from the first and third
        // remain. The list is replaced only after the loop, which still walks the old one.
        agent.InitializeAcquisition();
        if (!agent.TryValue(path.Get()))
            continue;
        accepted = true;
        if (const VEKSO* values = agent.GetListOfValues())
            for (const VEKRef<VEKBaseUnknown>& value : values->GetElements())
                gathered->AddElement(value.Get(), silently);
    }
    if (accepted)
        _paths = gathered;
    return accepted;
}

bool StackedResults::HandTo(VEKPathElementAgent& agent, VEKHSO* highlighted)
{
    if (TakesOne(agent))
        agent.SetValue(PathAt(*_paths, 0));
    else if (TakesMany(agent))
        agent.SetListOfValues(_paths.Get());
    agent.SetValuation();
    // An agent that is not satisfied leaves the list and both sets as they were.
    if (agent.GetValuationState() != VEKDialogAgent::Valuated)
        return false;

    if (highlighted) {
        for (int position = _paths->GetSize() - 1; position >= 0; --position) {
            _currentSet.RemoveElement((*_paths)[position], silently);
            highlighted->AddElements((*_paths)[position]);
        }
        highlighted->EndAddElements();
    }
    // Only the first path is used up here, so the others stay available for another agent or for
    // DismissRest.
    if (TakesOne(agent))
        _paths->RemoveElement((*_paths)[0], silently);
    else
        _paths->Empty(silently);
    return true;
}

void StackedResults::DismissRest()
{
    for (int position = _paths->GetSize() - 1; position >= 0; --position) {
        const VEKPathElement* path = PathAt(*_paths, position);
        _currentSet.RemoveElement(path, silently);
        if (const VEKIVopContextualManager_var contextual = path->GetLeaf())
            contextual->SetContextualMode(VEKIVopContextualManager::Kept);
    }
}

VEKRef<VEKSO> SnapshotOf(const VEKSO* set)
{
    if (!set)
        return nullptr;
    // The set is new, but its elements are the same objects as in the original.
    auto snapshot = VEKMake<VEKSO>();
    for (const VEKRef<VEKBaseUnknown>& element : set->GetElements())
        snapshot->AddElement(element.Get(), 0);
    return snapshot;
}
