#pragma once

#include <foundation/Handles.h>
#include <model/VEKVisPropertiesValues.h>

/// The lasting visual properties of an object. Its temporary ones are a layer above, which this does not see.
class VEK_API VEKIVisProperties : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIVisProperties, VEKBaseUnknown);

    /// The standard values when the property was never set.
    virtual HRESULT GetPropertiesAtt(VEKVisPropertiesValues& oValues, VEKVisPropertyType type,
                                     int geometry = VEKVPGlobalType, unsigned int priority = 0, int heritage = 0) = 0;
    virtual HRESULT SetPropertiesAtt(VEKVisPropertiesValues& values, VEKVisPropertyType type,
                                     int geometry = VEKVPGlobalType, unsigned int priority = 0, int heritage = 0) = 0;
    virtual HRESULT ResetPropertiesAtt(VEKVisPropertyType type, int geometry = VEKVPGlobalType,
                                       unsigned int priority = 0, int heritage = 0) = 0;
    virtual HRESULT GetStandardProperties(VEKVisPropertiesValues& oValues, VEKVisPropertyType type, int geometry) = 0;
    virtual HRESULT IsGeomTypeDefined(int& geometry) = 0;
};

using VEKIVisProperties_var = VEKVar<VEKIVisProperties>;
