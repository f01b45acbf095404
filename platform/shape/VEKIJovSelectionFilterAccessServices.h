#pragma once

#include <foundation/Handles.h>

VEK_DECLARE_HANDLE(VEKIJovSelectionFilterAccessServices);

/// Tells which of the user's selection filters are on.
class VEK_API VEKIJovSelectionFilterAccessServices : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIJovSelectionFilterAccessServices, VEKBaseUnknown);

    enum Filter
    {
        FeatureFilter,
        GeometryFilter,
        PointFilter,
        CurveFilter,
        SurfaceFilter,
        VolumeFilter,
        CloudFilter
    };

    /// Answers E_FAIL, and writes nothing, for a filter that the application does not have.
    virtual HRESULT GetSelectionFilterState(int iFilter, VEKBoolean& oChecked) = 0;
};
