/*
 * Turns a picked face into a volume next to it and highlights such a volume by its faces or edges.
 * PrecheckPath rewrites the incoming path: the surface at its leaf gives way to the volume found
 * among the face's neighbours, and between two candidates the viewing direction decides. The two
 * Put methods later draw what the agent holds, faces for a final value and edges for a pre-value.
 * Both rely on Highlight and add the plain path themselves when it does not return S_OK.
 */
#include <quorlith/agents/VEKVolumeFeatureAgent.h>

#include <foundation/VEKError.h>
#include <model/VEKIBuildPath.h>
#include <scene/VEK3DViewpoint.h>
#include <scene/VEKHSO.h>
#include <scene/VEKPSO.h>
#include <scene/VEKViewer.h>
#include <shape/VEKGeometricTypes.h>
#include <shape/VEKIBRepAccess.h>
#include <shape/VEKIGeometricalElement.h>
#include <shape/VEKIRSur.h>
#include <shell/VEKFrmEditor.h>
#include <topology/VEKBody.h>
#include <topology/VEKGeoFactory.h>
#include <topology/VEKKVXTopTools.h>

VEK_IMPLEMENT_COMPONENT(VEKVolumeFeatureAgent, VEKFeatureAgent);

namespace {

constexpr int EdgeDimension = 1;
constexpr int FaceDimension = 2;

/// The sight direction times the face's normal where the line of sight meets it; 0 when it never does.
double Facing(const VEKFace& face, const VEK3DViewpoint& viewpoint)
{
    const VEKMathVector sight(viewpoint.GetSightDirection());
    const VEKRef<VEKPoint> eye = VEKGeoFactory::CreatePoint(VEKMathPoint(viewpoint.GetOrigin()));
    const VEKRef<VEKProjectionPtSur> projection = VEKKVXCreateProjection(eye.Get(), face.GetSurface(), sight);
    // Returning 0 here makes ChooseVolume refuse the pick, just as a face seen exactly edge-on
    // does.
    if (!projection)
        return 0;
    projection->Run();
    return sight * face.EvalNormal(projection->GetParam());
}

// A null volume without refusal still lets PrecheckPath return a path; only `refused` makes it
// return null at that stage.
struct VolumeChoice
{
    VEKCell* volume = nullptr;
    bool refused = false;
};

VolumeChoice ChooseVolume(const VEKFace& face, const VEKBody& body)
{
    const std::vector<VEKOrientedCell>& volumes = face.GetNeighbours(&body);
    // The view matters only between exactly two neighbours. With none the result is null, with any
    // other number it is the first in the list.
    if (volumes.size() != 2)
        return {volumes.empty() ? nullptr : volumes.front().cell.Get()};

    VEKViewer* viewer = VEKViewer::GetCurrentViewer();
    if (!viewer)
        return {};
    const double facing = Facing(face, viewer->GetMain3DViewpoint());
    if (facing == 0)
        return {.refused = true};
    // A positive value means looking along the normal, a negative one against it. With sight
    // (0,0,-1) and normal (0,0,1) the product is -1, so the volume on VEKSideRight is chosen.
    const auto chosen = std::ranges::find(volumes, facing > 0 ? VEKSideLeft : VEKSideRight, &VEKOrientedCell::side);
    return {chosen == volumes.end() ? nullptr : chosen->cell.Get()};
}

VEKListPtrVEKCell BoundaryCells(const VEKIBRepAccess& access, int dimension)
{
    VEKListPtrVEKCell cells;
    for (const VEKCell* entry : access.GetCells())
        if (const auto* volume = VEKQuery<VEKVolume>(entry))
            VEKFlushErrors([&] { cells.Append(volume->GetAllCells(dimension)); });
    return cells;
}

} // namespace

VEKVolumeFeatureAgent::VEKVolumeFeatureAgent(const VEKString& name) : VEKFeatureAgent(name) {}

// The base class result is adopted, so it is released on return, while the sub-path is detached
// and its reference passes to the caller.
VEKPathElement* VEKVolumeFeatureAgent::PrecheckPath(VEKPathElement* path)
{
    const VEKRef<VEKPathElement> checked = VEKAdopt(VEKFeatureAgent::PrecheckPath(path));
    VEKRef<VEKPathElement> subPath = checked ? checked->GetSubPath(VEKIRSur::ClassName()) : nullptr;
    const VEKIRSur_var picked = subPath ? subPath->GetLeaf() : nullptr;
    if (!picked)
        return nullptr;

    const VEKIGeometricalElement_var element = picked->GetFeature();
    const VEKRef<VEKBody> body = element ? element->GetBodyResult() : nullptr;
    const VEKListPtrVEKCell faces = picked->GetFaces();
    // The list counts from 1, so this is the first face. It alone decides, even when the picked
    // surface has several.
    const VEKFace* face = faces.IsEmpty() ? nullptr : VEKQuery<VEKFace>(faces[1]);
    if (!body || !face)
        return subPath.Detach();

    const VolumeChoice choice = ChooseVolume(*face, *body);
    if (choice.refused)
        return nullptr;
    // The leaf is swapped only once the volume has been decoded; otherwise the path goes back
    // still ending in the picked surface.
    if (const VEKIBRepAccess_var volume = VEKBRepDecode(choice.volume, element)) {
        subPath->RemoveElement(picked.Get());
        subPath->AddChildElement(volume.Get());
    }
    return subPath.Detach();
}

HRESULT VEKVolumeFeatureAgent::Highlight(VEKXSO* set, int dimension, VEKPathElement* path)
{
    if (!path || !set || (dimension != EdgeDimension && dimension != FaceDimension))
        return E_FAIL;
    const VEKIVopUseVolumeAccess_var volume = path->Search<VEKIVopUseVolumeAccess>();
    if (!volume)
        return S_FALSE;

    if (const VEKIBRepAccess_var access = volume) {
        // Emptied only after a volume was found, so a result of S_FALSE or E_FAIL leaves the set
        // as it was.
        set->Empty();
        const VEKIBuildPath_var feature = access->GetFeature();
        const VEKPathElement context = GetEditor() ? GetEditor()->GetUIActiveObject() : VEKPathElement();
        for (VEKCell* cell : BoundaryCells(*access, dimension)) {
            // Each cell gets a path of its own, because the cell is appended to it as the leaf.
            if (const VEKRef<VEKPathElement> cellPath =
                    feature && cell ? feature->ExtractPathElement(&context) : nullptr) {
                cellPath->AddChildElement(cell);
                set->AddElements(cellPath.Get());
            }
        }
    }
    set->EndAddElements();
    return S_OK;
}

void VEKVolumeFeatureAgent::PutIntoHSO()
{
    if (GetValuationState() != Valuated || !GetValue() || !GetEditor())
        return;
    VEKHSO* highlighted = GetEditor()->GetHSO();
    if (Highlight(highlighted, FaceDimension, GetValue()) != S_OK)
        highlighted->AddElement(GetValue());
}

void VEKVolumeFeatureAgent::PutIntoPSO()
{
    // The comparison with the path already in the PSO is by pointer and spares redrawing the same
    // pre-value; SetPathInPSO below records it for the next call.
    if (GetValuationState() != PreValuated || !GetPreValue() || GetPreValue() == GetPathInPSO() || !GetEditor())
        return;
    SetPathInPSO(GetPreValue());
    VEKPSO* preselected = GetEditor()->GetPSO();
    if (Highlight(preselected, EdgeDimension, GetPreValue()) != S_OK)
        preselected->AddElement(GetPreValue());
}
