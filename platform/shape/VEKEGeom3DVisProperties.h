#pragma once

#include <foundation/VEKDictionary.h>
#include <model/VEKIVisProperties.h>

/// The visual properties of a part's features. A type derives its own extension from it to change the standard values.
class VEK_API VEKEGeom3DVisProperties : public VEKExtension<VEKIVisProperties>
{
    VEK_CLASS(VEKEGeom3DVisProperties, VEKIVisProperties);

    HRESULT GetPropertiesAtt(VEKVisPropertiesValues& oValues, VEKVisPropertyType type, int geometry = VEKVPGlobalType,
                             unsigned int priority = 0, int heritage = 0) override;
    HRESULT SetPropertiesAtt(VEKVisPropertiesValues& values, VEKVisPropertyType type, int geometry = VEKVPGlobalType,
                             unsigned int priority = 0, int heritage = 0) override;
    HRESULT ResetPropertiesAtt(VEKVisPropertyType type, int geometry = VEKVPGlobalType, unsigned int priority = 0,
                               int heritage = 0) override;

    /// Shown, pickable, opaque and solid. There is no standard colour: the viewer's own applies.
    HRESULT GetStandardProperties(VEKVisPropertiesValues& oValues, VEKVisPropertyType type, int geometry) override;

    /// The global type always is; the others when the feature's result has such geometry.
    HRESULT IsGeomTypeDefined(int& geometry) override;
};
