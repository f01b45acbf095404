/*
 * Keeps the bounding box that limits the display of an axis line in step with the line before the
 * base class builds or modifies the representation. ManageBoundingBox reads the current box and
 * the axis line, then leaves the box, replaces it through SetAutoBoundingBox or removes it. The
 * type of the box tells an automatic one from a box set by others.
 */
#include <quorlith/feedback/VEKSurfacicUIAxisLine3DGeoVisuAdapt.h>

#include <math/VEKMathLine.h>
#include <scene/VEK3DRep.h>
#include <shape/VEKIKFLAxisLineVisuServices.h>
#include <shape/VEKIVopResizableVisu.h>

VEK_IMPLEMENT_COMPONENT(VEKSurfacicUIAxisLine3DGeoVisuAdapt, VEKMechGeomVisu);

VEKRef<VEK3DRep> VEKSurfacicUIAxisLine3DGeoVisuAdapt::BuildRep()
{
    // Before the base class, so that the representation is built with the box already up to date.
    ManageBoundingBox();
    return VEKMechGeomVisu::BuildRep();
}

int VEKSurfacicUIAxisLine3DGeoVisuAdapt::ModifyRep(const VEKNotification& event)
{
    if (event.IsAKindOf(VEKRejModify::MetaObject()))
        ManageBoundingBox();
    return VEKMechGeomVisu::ModifyRep(event);
}

HRESULT VEKSurfacicUIAxisLine3DGeoVisuAdapt::ManageBoundingBox()
{
    const VEKIVopResizableVisu_var display = GetImpl();
    if (!display)
        return S_OK;
    VEKBoundingBoxForResizedVisu* box = nullptr;
    const bool answered = SUCCEEDED(display->GetBoundingBox(box));
    // An automatic box is this adapter's own, so it goes with the flag even when the display failed to say so.
    const bool isAutomatic = box && box->IsAKindOf(VEKKFLBoundingBoxDefaultLineForResizedVisu::MetaObject());
    // A box of another type was set by someone else and is left alone.
    if (answered && box && !isAutomatic)
        return S_OK;

    const VEKIKFLAxisLineVisuServices_var axisLine = GetImpl();
    VEKMathPoint start;
    VEKMathPoint end;
    VEKMathLine line;
    VEKBoolean automatic = VEKFalse;
    if (!axisLine || FAILED(axisLine->GetAxisLine(start, end, line, automatic)))
        return S_OK;
    // An automatic box is made afresh each time, so it follows the ends of the line. If the axis
    // line cannot be read, the present box stays.
    if (automatic)
        SetAutoBoundingBox(start, end, line);
    else if (isAutomatic)
        display->SetBoundingBox(nullptr);
    return S_OK;
}

HRESULT VEKSurfacicUIAxisLine3DGeoVisuAdapt::SetAutoBoundingBox(const VEKMathPoint& start, const VEKMathPoint& end,
                                                                const VEKMathLine& line)
{
    const VEKIVopResizableVisu_var display = GetImpl();
    if (!display)
        return E_FAIL;
    const VEKMathVector span = end - start;
    const VEKMathPoint middle = start + span * 0.5;
    const VEKRef box = VEKMake<VEKKFLBoundingBoxDefaultLineForResizedVisu>();
    // The middle of the segment, measured along the line from its origin: for ends at 2 and 8 on a
    // line from 0, the coefficient is 5 and the length 6.
    box->SetCoef((middle - line.GetOrigin()).Dot(line.GetDirection()));
    box->SetLength(span.Norm());
    return display->SetBoundingBox(box.Get());
}
