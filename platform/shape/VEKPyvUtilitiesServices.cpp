/*
 * Answers questions about features and changes them through static functions that keep no state of
 * their own. A feature handle is turned into the interface a question needs, and a null result of
 * that conversion selects the fallback answer. The dependency queries and edits follow the links
 * that point to a feature, which is how Replace finds what to redirect and RemoveBRep decides
 * whether a feature is still used. Remove relies on RemoveBRep, and calls it only after the
 * feature itself is gone.
 */
#include <shape/VEKPyvUtilitiesServices.h>

#include <model/VEKIReplace.h>
#include <model/VEKISpecScan.h>
#include <shape/PartTree.h>
#include <shape/VEKIKvoBRep.h>
#include <shape/VEKKvo3DGeometricalElement.h>
#include <shape/VEKShapeTypes.h>
#include <topology/VEKBody.h>
#include <topology/VEKModelerFaults.h>

#include <unordered_set>

VEKUnicodeString VEKPyvUtilitiesServices::GetSpecDisplayName(const VEKISpecObject_var& feature)
{
    if (!feature)
        return {};
    const VEKIKvoBRep_var brep = feature;
    // Without a support, a B-rep feature falls back to its plain name.
    return brep && brep->GetSupport() ? brep->GetSupport()->GetName() + "\\" + feature->GetName() : feature->GetName();
}

VEKCldBody* VEKPyvUtilitiesServices::GetFirstCldBody(const VEKISpecObject_var& feature)
{
    VEKModelerFaults::Pass(VEKModelerCall::CloudOfFeature);
    const auto* element = VEKKvo3DGeometricalElement::Of(feature);
    return element ? element->GetCloud() : nullptr;
}

int VEKPyvUtilitiesServices::HasUsableVertices(const VEKISpecObject_var& feature, int& oPieces)
{
    const auto* element = VEKKvo3DGeometricalElement::Of(feature);
    // These cases answer 1 and leave oPieces unwritten, so a caller that reads the count must
    // initialise it. Otherwise a body of three domains writes 3 and answers 0.
    if (!element || !element->GetBody() || element->IsSubTypeOf(VEKShapeType::AxisSystem))
        return 1;
    oPieces = element->GetBody()->GetNbDomains();
    return oPieces <= 1;
}

int VEKPyvUtilitiesServices::IsFeatureInShapeBody(const VEKISpecObject_var& feature)
{
    return PartTree::IsShapeBody(PartTree::ToolOf(feature));
}

HRESULT VEKPyvUtilitiesServices::HasImpactingSolidAggregators(const VEKISpecObject_var& feature, VEKBoolean& oImpacts)
{
    // Written before the test for an empty feature, so the output is defined even with E_FAIL.
    oImpacts = VEKFalse;
    if (!feature)
        return E_FAIL;
    // Walks the users of the feature, then their users, with a stack instead of recursion. Only
    // users are tested, so a solid feature does not count as its own aggregator.
    std::vector<VEKISpecObject_var> waiting{feature};
    std::unordered_set<VEKISpecObject_var> seen;
    while (!waiting.empty() && !oImpacts) {
        const VEKISpecScan_var scan = waiting.back();
        waiting.pop_back();
        for (const VEKISpecObject_var& user : scan->GetPointingFeatures()) {
            if (user->IsSubTypeOf(VEKShapeType::Solid))
                oImpacts = VEKTrue;
            // A feature reached by several paths is queued once, which also ends the walk on
            // cyclic links. If B and C use A and D uses both, D is pushed from C and skipped from
            // B.
            if (seen.insert(user).second)
                waiting.push_back(user);
        }
    }
    return S_OK;
}

int VEKPyvUtilitiesServices::IsUpToDate(const VEKISpecObject_var& feature)
{
    // An empty feature answers 0, as one that needs an update does.
    return feature && feature->IsUpToDate();
}

HRESULT VEKPyvUtilitiesServices::Update(const VEKISpecObject_var& feature)
{
    return feature && VEKFlushErrors([&] { feature->Update(); }) ? S_OK : E_FAIL;
}

int VEKPyvUtilitiesServices::Replace(const VEKISpecObject_var& oldFeature, const VEKISpecObject_var& newFeature)
{
    if (!oldFeature || !newFeature || oldFeature == newFeature)
        return 0;
    int changed = 0;
    // A refused replacement is not counted and does not stop the others. The call takes the new
    // feature before the old one, the reverse of this method's own parameters.
    for (const VEKSpecPointing& pointing : VEKISpecScan_var(oldFeature)->GetPointingAttributes())
        if (SUCCEEDED(
                VEKIReplace_var(pointing.GetAccess())->Replace(pointing.GetAttributeName(), newFeature, oldFeature)))
            ++changed;
    return changed;
}

void VEKPyvUtilitiesServices::Remove(const VEKISpecObject_var& feature)
{
    VEKSpecObject* removed = VEKSpecObject::Of(feature);
    if (!removed)
        return;
    // The inputs are listed while the feature still exists. RemoveBRep must wait for the removal:
    // until then the feature is itself a user of its inputs and would keep them.
    const VEKListValVEKISpecObject_var inputs = removed->GetInputs();
    removed->Remove();
    for (const VEKISpecObject_var& input : inputs)
        RemoveBRep(input);
}

void VEKPyvUtilitiesServices::RemoveBRep(const VEKISpecObject_var& feature)
{
    if (!VEKIKvoBRep_var(feature))
        return;
    const VEKListValVEKISpecObject_var users = VEKISpecScan_var(feature)->GetPointingFeatures();
    // The father's link does not count as a use, and an empty list of users passes too. The
    // removal is the object's own, so the inputs of the B-rep feature are not examined in turn.
    if (std::ranges::all_of(users, [&](const VEKISpecObject_var& user) { return user == feature->GetFather(); }))
        VEKSpecObject::Of(feature)->Remove();
}

void VEKPyvUtilitiesServices::ManageAsGroupInput(const VEKISpecObject_var& feature)
{
    if (const VEKISpecAttrAccess_var attributes = feature) {
        feature->AddAttribute(VEKShapeAttr::GroupInput, VEKAttrBoolean);
        attributes->SetBoolean(VEKShapeAttr::GroupInput, true);
    }
}

HRESULT VEKPyvUtilitiesServices::GetVisuGraphModelInteger(const VEKISpecObject_var& feature, int& oValue)
{
    const VEKISpecAttrAccess_var attributes = feature;
    // Tells an integer never written from a stored 0, and leaves oValue untouched on failure.
    if (!attributes || !attributes->IsValuated(VEKShapeAttr::VisuGraphInteger))
        return E_FAIL;
    oValue = attributes->GetInteger(VEKShapeAttr::VisuGraphInteger);
    return S_OK;
}

HRESULT VEKPyvUtilitiesServices::SetVisuGraphModelInteger(const VEKISpecObject_var& feature, int value)
{
    const VEKISpecAttrAccess_var attributes = feature;
    return attributes ? attributes->SetInteger(VEKShapeAttr::VisuGraphInteger, value) : E_FAIL;
}
