#pragma once

#include <quorlith/Export.h>
#include <shape/VEKMechGeomVisu.h>

class VEKMathLine;
class VEKMathPoint;

/// The base of an axis line's visualisation. Whenever the line is drawn or changes, it is given a box that runs between
/// its two points, or loses that box when it is no longer automatic. A box that somebody else has set stays.
class QUORLITH_API VEKSurfacicUIAxisLine3DGeoVisuAdapt : public VEKMechGeomVisu
{
    VEK_DECLARE_CLASS(VEKSurfacicUIAxisLine3DGeoVisuAdapt);

    explicit VEKSurfacicUIAxisLine3DGeoVisuAdapt(VEKRejVisu* visualisation) : VEKMechGeomVisu(visualisation) {}

    VEKRef<VEK3DRep> BuildRep() override;
    int ModifyRep(const VEKNotification& event) override;

private:
    HRESULT ManageBoundingBox();
    HRESULT SetAutoBoundingBox(const VEKMathPoint& start, const VEKMathPoint& end, const VEKMathLine& line);
};
