#pragma once

#include <quorlith/Export.h>
#include <shape/VEKEGeom3DVisProperties.h>

/// The base of an axis line's visual properties: it is drawn in dots and dashes unless the user says otherwise.
class QUORLITH_API VEKSurfacicUIAxisLineVisPropAdapt : public VEKEGeom3DVisProperties
{
    VEK_DECLARE_CLASS(VEKSurfacicUIAxisLineVisPropAdapt);

    HRESULT GetStandardProperties(VEKVisPropertiesValues& oValues, VEKVisPropertyType type, int geometry) override;
    HRESULT IsGeomTypeDefined(int& geometry) override;
};
