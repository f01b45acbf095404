/*
 * Gives axis lines a line type of dots and dashes by default and leaves the other properties to
 * the base class.
 */
#include <quorlith/feedback/VEKSurfacicUIAxisLineVisPropAdapt.h>

VEK_IMPLEMENT_COMPONENT(VEKSurfacicUIAxisLineVisPropAdapt, VEKEGeom3DVisProperties);

HRESULT VEKSurfacicUIAxisLineVisPropAdapt::GetStandardProperties(VEKVisPropertiesValues& oValues,
                                                                 VEKVisPropertyType type, int geometry)
{
    constexpr int dotsAndDashes = 4;
    if (type != VEKVPLineType)
        return VEKEGeom3DVisProperties::GetStandardProperties(oValues, type, geometry);
    oValues.SetLineType(dotsAndDashes, 0);
    return S_OK;
}

// Global and line geometry are accepted here without asking the base class, which decides on the
// rest.
HRESULT VEKSurfacicUIAxisLineVisPropAdapt::IsGeomTypeDefined(int& geometry)
{
    return geometry == VEKVPGlobalType || geometry == VEKVPLine ? S_OK
                                                                : VEKEGeom3DVisProperties::IsGeomTypeDefined(geometry);
}
