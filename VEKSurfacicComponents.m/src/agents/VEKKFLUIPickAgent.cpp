/*
 * Picks in the viewer at the mouse position and narrows down what was hit. The viewer is looked up
 * once, at construction, and the methods that need it fail with their own code when there is none.
 * The list from GetPickPaths can go to GetPickSubElements, which extracts the topological cells,
 * or to SortPickPaths, which keeps the picks that belong to a given feature.
 */
#include <quorlith/agents/VEKKFLUIPickAgent.h>

#include <foundation/VEKError.h>
#include <scene/VEK3DGeomRep.h>
#include <scene/VEKViewer.h>
#include <shape/VEKPyvUtilitiesBody.h>
#include <shell/VEKFrmLayout.h>
#include <topology/VEKBody.h>
#include <topology/VEKTopData.h>

#include <unordered_set>

namespace {

/// Where a result code says it was made; callers tell the outcomes apart by it.
struct Outcome
{
    bool success;
    // A fixed number, not the actual position of the return statement, so moving code leaves the
    // result codes unchanged.
    int line;

    operator HRESULT() const { return VEKError::GetReturn(success, "VEKKFLUIPickAgent", line); }
};

constexpr Outcome NoViewerToPickIn{false, 70};
constexpr Outcome Picked{true, 81};
constexpr Outcome NoFeatureToSortBy{false, 88};
constexpr Outcome Sorted{true, 141};
constexpr Outcome CellsListed{true, 286};
constexpr Outcome NoViewerToAsk{false, 351};
constexpr Outcome CurrentPickGiven{true, 355};

VEKBaseUnknown* ModelOf(const VEKRep* rep)
{
    return rep ? rep->GetModelIdentificator().GetId() : nullptr;
}

/// A drawing without a table of cells designates one only when its body has no other.
VEKCell* CellHitBy(const VEKPickPath& pick)
{
    const VEKBody* body = VEKQuery<VEKBody>(ModelOf(pick.GetLeafRep()));
    if (!body)
        return nullptr;
    // With a table of cells, the sub-element hit gives the cell; a hit without one gives none.
    if (const auto* rep = VEKQuery<VEK3DGeomRep>(pick.GetLeafRep()))
        return pick.HasSubElement() ? VEKQuery<VEKCell>(rep->GetElement(pick.GetCurrentSubElement())) : nullptr;
    if (body->GetNbDomains() == 0)
        return nullptr;
    const VEKListPtrVEKCell cells = body->GetAllCells(body->GetHighestDimension());
    // Lists start at 1. A body with a single face gives that face; with two, the hit is ambiguous
    // and gives nothing.
    return cells.Size() == 1 ? cells[1] : nullptr;
}

} // namespace

VEKKFLUIPickAgent::VEKKFLUIPickAgent() : _viewer(VEKFrmLayout::FindCurrentViewer()) {}

VEKKFLUIPickAgent::~VEKKFLUIPickAgent() = default;

HRESULT VEKKFLUIPickAgent::GetCurrentPickPath(VEKPickPath& oPick)
{
    if (!_viewer)
        return NoViewerToAsk;
    oPick = _viewer->GetCurrentPath();
    return CurrentPickGiven;
}

HRESULT VEKKFLUIPickAgent::GetPickPaths(VEKPickPathList& oPicks)
{
    if (!_viewer)
        return NoViewerToPickIn;
    oPicks = _viewer->Pick(_viewer->GetMousePosition(), static_cast<float>(_viewer->GetPickWindowSize()));
    return Picked;
}

HRESULT VEKKFLUIPickAgent::GetPickSubElements(VEKPickPathList& picks, VEKListPtrVEKCell& oCells)
{
    for (const VEKRef<VEKPickPath>& pick : picks)
        if (VEKCell* cell = pick ? CellHitBy(*pick) : nullptr)
            oCells.Append(cell);

    std::unordered_set<const VEKCell*> seen;
    // Insertion fails for a cell seen before, so a, b, a comes down to a, b. Cells already in the
    // list on entry are included.
    oCells.RemoveIf([&seen](const VEKCell* cell) { return !seen.insert(cell).second; });
    return CellsListed;
}

HRESULT VEKKFLUIPickAgent::SortPickPaths(VEKPickPathList& picks, const VEKISpecObject_var& feature,
                                         VEKPickPathList& oSorted)
{
    if (!feature)
        return NoFeatureToSortBy;
    VEKBody* body = nullptr;
    VEKPyvUtilitiesBody::GetBodyFromSpec(feature, body, VEKTopData());

    std::unordered_set<const VEKGeometry*> taken;
    for (const VEKRef<VEKPickPath>& pick : VEKPickPathList(picks)) { // A copy: the two lists may be one.
        if (!pick)
            continue;
        // Set from the first geometry met on the way up from the leaf. Picks without any share the
        // null key, so only the first of them is taken.
        const VEKGeometry* geometry = nullptr;
        pick->InitToLeafRep();
        while (const VEKRep* rep = pick->NextFatherRep()) {
            const VEKBaseUnknown* model = ModelOf(rep);
            if (!geometry)
                geometry = VEKQuery<VEKGeometry>(model);
            // The test on the model matters: body stays null when the feature has none, and a
            // representation without a model would otherwise match it.
            if (model && (feature == model || model == body)) {
                if (taken.insert(geometry).second)
                    oSorted.Append(pick);
                break;
            }
        }
    }
    return Sorted;
}
