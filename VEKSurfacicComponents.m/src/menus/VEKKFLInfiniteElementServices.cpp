/*
 * Gives the resizable elements of the current part, such as planes and axis systems, a bounding
 * box for their display, or takes it away. The main call walks the part's children that have such
 * a display, sets or clears each box, then dispatches a modification event for the feature. A box
 * already present is kept, so a changed size setting reaches it only after the box has been
 * cleared.
 */
#include <quorlith/menus/VEKKFLInfiniteElementServices.h>

#include <foundation/VEKDictionary.h>
#include <foundation/VEKError.h>
#include <model/VEKIDescendants.h>
#include <model/VEKIModelEvents.h>
#include <model/VEKModify.h>
#include <quorlith/feedback/VEKKFLBoundingBoxAxisSystemForResizedVisu.h>
#include <shape/VEKIPrtPart.h>
#include <shape/VEKIVopPartInfrastructureSettingAtt.h>
#include <shape/VEKPyvUtilitiesBody.h>
#include <shell/VEKFrmEditor.h>
#include <topology/VEKCell.h>

#include <numbers>

namespace {

constexpr int defaultSize = 10;
constexpr int planeMargin = 5;

double ReadSize()
{
    using Settings = VEKIVopPartInfrastructureSettingAtt;
    // The preset is the answer when no settings controller can be had.
    int size = defaultSize;
    if (const VEKVar settings = VEKInstantiateComponent<Settings>(Settings::Controller))
        settings->GetAxisSystemSize(size);
    return size;
}

VEKRef<VEKBoundingBoxForResizedVisu> MakeAxisSystemBox()
{
    const VEKRef box = VEKMake<VEKKFLBoundingBoxAxisSystemForResizedVisu>();
    box->SetLengthX(ReadSize());
    return box;
}

VEKRef<VEKBoundingBoxForResizedVisu> MakePlaneBox(const VEKISpecObject_var& feature)
{
    VEKMathPlane plane;
    if (FAILED(VEKKFLInfiniteElementServices::GetMathPlaneFromSpec(feature, plane)))
        return nullptr;
    // Taken as half the side of a square, this puts the corners at size plus margin from the
    // centre. With size 10 it is 15 / √2, about 10.6, and the corners lie 15 away.
    const double halfExtent = (ReadSize() + planeMargin) / std::numbers::sqrt2;
    const VEKRef box = VEKMake<VEKBoundingBoxPlaneForResizedVisu>();
    box->SetFirstCoef(plane.GetFirstDirection().Norm());
    box->SetSecondCoef(plane.GetSecondDirection().Norm());
    box->SetFirstLength(halfExtent);
    box->SetSecondLength(halfExtent);
    return box;
}

} // namespace

// A non-zero `compute` adds missing boxes, and zero clears them. If the active object holds no
// part, the list stays empty and the answer is still S_OK.
HRESULT VEKKFLInfiniteElementServices::ZoomAllInfiniteElement(int compute)
{
    const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    if (!editor)
        return E_FAIL;

    VEKListValVEKISpecObject_var features;
    if (const VEKIDescendants_var part = editor->GetUIActiveObject().SearchObject(VEKIPrtPart::ClassName()))
        part->GetAllChildren(VEKIVopResizableVisu::ClassName(), features);
    for (const VEKISpecObject_var& feature : features) {
        if (compute != 0)
            UpdateBoundingBox(feature);
        else
            FillInDataFromSpec(feature);
        UpdateVisuSpec(feature);
    }
    return S_OK;
}

void VEKKFLInfiniteElementServices::UpdateBoundingBox(VEKISpecObject_var feature)
{
    const VEKIVopResizableVisu_var display = feature;
    VEKBoundingBoxForResizedVisu* present = nullptr;
    if (!display || (SUCCEEDED(display->GetBoundingBox(present)) && present))
        return;
    // A feature that is neither an axis system nor on a planar face yields a null box and is left
    // without one.
    if (const VEKRef box = VEKCoordinateSystem_var(feature) ? MakeAxisSystemBox() : MakePlaneBox(feature))
        display->SetBoundingBox(box.Get());
}

void VEKKFLInfiniteElementServices::FillInDataFromSpec(VEKISpecObject_var feature)
{
    if (const VEKIVopResizableVisu_var display = feature)
        display->SetBoundingBox(nullptr);
}

HRESULT VEKKFLInfiniteElementServices::GetMathPlaneFromSpec(const VEKISpecObject_var& feature, VEKMathPlane& oPlane)
{
    // Stays null if the feature has no face to offer, which then ends in E_FAIL with `oPlane`
    // untouched.
    const VEKSurface* surface = nullptr;
    VEKFlushErrors([&] {
        if (const VEKFace* face = VEKQuery<VEKFace>(VEKPyvUtilitiesBody::GetFirstCellFromSpec(feature, 2)))
            surface = face->GetSurface();
    });
    if (!surface || !surface->IsATypeOf(VEKPlaneType))
        return E_FAIL;
    oPlane = surface->GetMathPlane();
    return S_OK;
}

HRESULT VEKKFLInfiniteElementServices::UpdateVisuSpec(const VEKISpecObject_var& feature)
{
    const VEKIModelEvents_var events = feature;
    if (!events)
        return E_FAIL;
    VEKModify modified(feature.GetImpl(), VEKBaseUnknown::ClassId(), 1);
    events->Dispatch(modified);
    return S_OK;
}
