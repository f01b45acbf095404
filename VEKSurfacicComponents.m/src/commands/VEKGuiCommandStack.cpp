/*
 * Starts commands on top of a running one and keeps the record of the chain. A stacking
 * notification reaches StartCommand, which prepares the shared information object, runs the
 * creation or edition command and passes it the caller's paths. The Increase and Decrease methods
 * push and pop separate lists of states, features, aggregation modes and panel lines. When a
 * Decrease finds no line left, the object gives up its place as the single instance and asks for
 * its own destruction.
 */
#include <quorlith/commands/VEKGuiCommandStack.h>

#include "FeatureQueries.h"
#include "GeometryFilter.h"
#include "VEKGuiCommandStackPanel.h"

#include <interaction/VEKPathElementAgent.h>
#include <model/VEKIIcon.h>
#include <quorlith/commands/VEKKFLUIStateCmdInfo.h>
#include <quorlith/menus/VEKGuiCommandStackNotification.h>
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>
#include <quorlith/workbench/VEKGuiCommandStackWorkbenchServices.h>
#include <quorlith/workbench/VEKIKFLRunCommand.h>
#include <shape/VEKKvoBRepServices.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shape/VEKZEBUIStateCommand.h>
#include <shell/VEKApplicationFrame.h>
#include <widgets/VEKDlgDocument.h>

namespace {

/// The panel is worth showing from this many lines on.
constexpr int linesOfAChain = 2;

// The single stack, created on demand by Instance. DeleteOnEnd and the destructor both clear it.
VEKGuiCommandStack* instance = nullptr;

template <class Item>
void RemoveLast(VEKList<Item>& list)
{
    // Lists count from 1, so the position equal to the size is the last one. An empty list is left
    // alone.
    if (!list.IsEmpty())
        list.RemovePosition(list.Size());
}

VEKUnicodeString IconOf(const VEKISpecObject_var& feature)
{
    VEKUnicodeString name;
    if (const VEKIIcon_var icon = feature)
        icon->GetIconName(name);
    return name;
}

/// When the editor's active path holds no part, the caller's part stands in for it. Empty means the current container.
VEKIContainer_var BorrowContainerOf(const VEKZEBUIStateCommand* caller)
{
    if (!caller || VEKGuiBasicUtilitiesServices::GetCurrentContainer())
        return nullptr;
    const VEKISpecObject_var part = caller->GetPart();
    VEKIContainer_var container = part ? part->GetFeatContainer() : nullptr;
    // Besides returning the container, this makes the caller's working path the current one, which
    // is why StartCommand calls it before starting anything.
    if (container)
        VEKGuiBasicUtilitiesServices::SetWorkingPath(caller->GetWorkingPath().Get());
    return container;
}

VEKCommand* StartCreation(const VEKGuiCommandStackInfo& request, const VEKIContainer_var& container,
                          VEKKFLUIStateCmdInfo& info)
{
    GUID classId;
    // A class identifier takes precedence; the start-up name, with container and catalogue, serves
    // only when the request has none.
    const VEKIKFLRunCommand_var runner =
        SUCCEEDED(request.GetStartCLSID(classId))
            ? GetVEKIKFLRunCommandInterface(classId)
            : GetVEKIKFLRunCommandInterface(request.GetStartUpName(), container, request.GetCatalogName());
    if (!runner)
        return nullptr;
    return runner->RunCreationCommand(&info, "VEKKFLUICommandCreation", VEKIKFLRunCommand::NoOptions,
                                      VEKIKFLRunCommand::Stacked);
}

VEKCommand* StartEdition(const VEKISpecObject_var& feature)
{
    VEKIKFLRunCommand_var runner = GetVEKIKFLRunCommandInterface(feature);
    // A sub-element has no command of its own; what can be edited of an inverted one is its inversion.
    if (!runner && VEKKvoBRepServices::GetFeatureBrepInverseMode(feature) == VEKKvoBRepServices::Inverted)
        runner = GetVEKIKFLRunCommandInterface("KFLInverseLocal", nullptr, {});
    if (!runner)
        return nullptr;
    return runner->RunEditionCommand(feature, "VEKKFLUICommandEdit", VEKIKFLRunCommand::NoOptions,
                                     VEKIKFLRunCommand::Stacked);
}

} // namespace

VEKGuiCommandStack* VEKGuiCommandStack::Instance(VEKCommand* command, VEKKFLUIStateCmdInfo* info)
{
    // The stacking commands are created only if their header is not listed yet, so a later
    // instance does not create them again. An existing stack keeps its lender until that one has
    // ended, and then borrows from the command passed in, if any.
    if (!instance) {
        if (!VEKCommandHeader::GetHeaderFromList("VEKTorvaneSetCurrentWS"))
            VEKGuiCommandStackWorkbenchServices::CreateStackingCommands();
        instance = new VEKGuiCommandStack(command, info);
    } else if (command && instance->HasLenderEnded()) {
        instance->BorrowInfo(command, info);
    }
    return instance;
}

VEKGuiCommandStack::VEKGuiCommandStack(VEKCommand* father, VEKKFLUIStateCmdInfo* info)
    : VEKCommand(father, "VEKGuiCommandStack")
{
    BorrowInfo(father, info);
    // Without a main window there is no panel. Lines are still counted, so the stack's lifetime
    // does not depend on it.
    if (VEKDialog* window = VEKApplicationFrame::FindMainWindow())
        _panel = new VEKGuiCommandStackPanel(window);
    AddAnalyseNotificationCB(nullptr, VEKGuiCommandStackNotification::ClassName(), &VEKGuiCommandStack::StartCommand);
}

VEKGuiCommandStack::~VEKGuiCommandStack()
{
    // Destruction is delayed, so a new stack may already have taken this one's place; only its own
    // entry may be cleared.
    if (instance == this)
        instance = nullptr;
    if (_panel)
        _panel->RequestDelayedDestruction();
}

void VEKGuiCommandStack::StartCommand(VEKCommand* from, VEKNotification* notification, void*)
{
    const auto* stacking = VEKQuery<VEKGuiCommandStackNotification>(notification);
    if (!stacking || !stacking->GetInfo())
        return;
    // A copy: the command that starts may have the field rewrite the description.
    const VEKGuiCommandStackInfo request = *stacking->GetInfo();
    VEKKFLUIStateCmdInfo& info = PrepareInfo(request);
    // Not by meta-object: the chain of the stack state command goes straight to VEKStateCommand.
    const auto* caller = dynamic_cast<VEKZEBUIStateCommand*>(from);
    const VEKIContainer_var container = BorrowContainerOf(caller);

    VEKCommand* started = nullptr;
    if (request.GetCreationMode() == VEKGuiCommandStackInfo::Create)
        started = StartCreation(request, container, info);
    else if (request.GetCreationMode() == VEKGuiCommandStackInfo::Edit && FeatureQueries::IsAlive(request.GetFeature()))
        started = StartEdition(request.GetFeature()); // A field may still show a feature that was removed since.

    // The paths are handed over only when both ends are commands of this type. If nothing was
    // started, the cast gives null and the step is skipped.
    if (auto* callee = dynamic_cast<VEKZEBUIStateCommand*>(started); callee && caller) {
        callee->SetWorkingPath(caller->GetWorkingPath().Get());
        callee->SetActiveObjectPath(caller->GetActiveObjectPath().Get());
    }
}

void VEKGuiCommandStack::Increase(VEKDialogState* state, VEKISpecObject_var feature)
{
    _states.Append(state);
    // A state may come without a feature, so positions in the two lists need not match.
    if (feature)
        _features.Append(std::move(feature));
}

void VEKGuiCommandStack::GiveBackGeometricFilter()
{
    if (VEKCheckHeader* filter = FindGeometryFilter(); filter && _geometricFilterWasOn)
        filter->SetCheck(1, VEKCheckHeader::Notifying);
    // Cleared even when the filter is missing, so that a second call does not switch it on again.
    _geometricFilterWasOn = false;
}

void VEKGuiCommandStack::Increase(VEKISpecObject_var feature, int reset, const char* name, const char* icon,
                                  std::uint64_t behavior)
{
    // Recorded before the early return, because Decrease pops a mode whether or not the command
    // took a line.
    _aggregationModes.Append(GetInfo() ? GetInfo()->GetContextualAgregMode() : VEKKFLUIStateCmdInfo::NotAggregated);
    if (behavior & TakesNoLine)
        return;

    // A reset begins a new chain: it drops the lines and states of the former one, but leaves
    // features and aggregation modes.
    if (reset) {
        ClearLines();
        _states.RemoveAll();
    } else if (VEKCheckHeader* filter = FindGeometryFilter(); filter && _geometricFilterWasOn) {
        filter->SetCheck(1, VEKCheckHeader::Notifying);
    }

    // The feature's own display name and icon win over the ones passed in.
    if (feature)
        AddLine(VEKPyvUtilitiesServices::GetSpecDisplayName(feature), IconOf(feature));
    else
        AddLine(name, icon);
}

// Must be given the same TakesNoLine bit as the matching Increase; otherwise the line count drifts
// and the stack ends too early or not at all.
void VEKGuiCommandStack::Decrease(std::uint64_t behavior)
{
    _geometricFilterWasOn = false;
    // The first mode is never popped. From modes A and B, B is removed and A is written back to
    // the information object; with A alone nothing changes.
    if (_aggregationModes.Size() > 1) {
        RemoveLast(_aggregationModes);
        if (VEKKFLUIStateCmdInfo* info = GetInfo())
            info->SetContextualAgregMode(
                VEKKFLUIStateCmdInfo::VEKKFLUIStateCmdContextualBehavior(_aggregationModes.Last()));
    }
    if (!(behavior & TakesNoLine))
        RemoveLastLine();
    RemoveLast(_features);
    // Comes last, since it may give up the panel and request destruction of this object.
    DeleteOnEnd();
}

void VEKGuiCommandStack::DecreaseState()
{
    // States have a call of their own because Decrease does not touch them.
    RemoveLast(_states);
}

void VEKGuiCommandStack::DeleteOnEnd()
{
    if (_lineCount > 0)
        return;
    // The member is nulled so that the destructor does not request the panel's destruction a
    // second time.
    if (VEKGuiCommandStackPanel* panel = std::exchange(_panel, nullptr))
        panel->RequestDelayedDestruction();
    // Released at once, so that Instance creates a new stack while this one is still waiting to be
    // destroyed.
    if (instance == this)
        instance = nullptr;
    RequestDelayedDestruction();
}

VEKList<VEKDialogState*> VEKGuiCommandStack::GiveStateList() const
{
    // Returns plain pointers that hold no reference; they must not be relied on once the states
    // have been released.
    return VEKList<VEKDialogState*>(std::vector<VEKDialogState*>(_states.begin(), _states.end()));
}

VEKList<VEKDialogAgent*> VEKGuiCommandStack::GetWaitingAgents() const
{
    VEKList<VEKDialogAgent*> agents;
    // Only the top state is asked. Its agents count from 1, and those that do not take paths are
    // left out.
    const VEKDialogState* state = _states.IsEmpty() ? nullptr : _states.Last().Get();
    for (int position = 1; state && position <= state->GetDialogAgentSize(); ++position)
        if (auto* agent = VEKQuery<VEKPathElementAgent>(state->GetDialogAgent(position)))
            agents.Append(agent);
    return agents;
}

void VEKGuiCommandStack::BorrowInfo(VEKCommand* lender, VEKKFLUIStateCmdInfo* info)
{
    _info = info;
    _lender = lender;
    // Both are needed: the default object that PrepareInfo supplies has no lender, so the flag
    // stays false for it.
    _hasLender = lender && info;
}

/// The information object of the command about to start.
VEKKFLUIStateCmdInfo& VEKGuiCommandStack::PrepareInfo(const VEKGuiCommandStackInfo& request)
{
    if (!GetInfo()) {
        // Being static, it outlives each stack that borrows it and carries its contents from one
        // to the next. The selector item and feature identifier are therefore set again for each
        // request.
        static VEKKFLUIStateCmdInfo defaultInfo;
        BorrowInfo(nullptr, &defaultInfo);
    }
    _info->SetSelectorContextualItem(request.GetStackItem());
    _info->SetFeatureId(request.GetFeatureId());
    return *_info;
}

void VEKGuiCommandStack::ClearLines()
{
    _lineCount = 0;
    if (_panel)
        _panel->ClearEntries();
}

void VEKGuiCommandStack::AddLine(const VEKUnicodeString& text, const VEKUnicodeString& icon)
{
    ++_lineCount;
    if (!_panel)
        return;
    _panel->AddEntry(text, icon);
    // Equality makes the panel appear just as the chain grows from one line to two; a third line
    // does not ask for it again.
    if (_lineCount == linesOfAChain && _panelAvailable)
        _panel->SetVisibility(VEKDlgShow);
}

void VEKGuiCommandStack::RemoveLastLine()
{
    // Stays at 0 when there was no line to remove, which DeleteOnEnd reads as the end of the
    // chain.
    _lineCount = std::max(_lineCount - 1, 0);
    if (!_panel)
        return;
    _panel->RemoveLastEntry();
    // Going from three lines to two keeps the panel; going from two to one hides it.
    if (_lineCount < linesOfAChain)
        _panel->SetVisibility(VEKDlgHide);
}
