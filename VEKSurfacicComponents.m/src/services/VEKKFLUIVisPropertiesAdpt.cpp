#include <quorlith/services/VEKKFLUIVisPropertiesAdpt.h>

#include <model/VEKISpecAttrAccess.h>

HRESULT VEKKFLUIVisPropertiesAdpt::SetPropertiesAtt(VEKVisPropertiesValues& values, VEKVisPropertyType type,
                                                    int geometry, unsigned int priority, int heritage)
{
    if (type == VEKVPShow)
        UnsetShowAttrIfSet();
    return VEKEGeom3DVisProperties::SetPropertiesAtt(values, type, geometry, priority, heritage);
}

HRESULT VEKKFLUIVisPropertiesAdpt::ResetPropertiesAtt(VEKVisPropertyType type, int geometry, unsigned int priority,
                                                      int heritage)
{
    if (type == VEKVPShow)
        UnsetShowAttrIfSet();
    return VEKEGeom3DVisProperties::ResetPropertiesAtt(type, geometry, priority, heritage);
}

HRESULT VEKKFLUIVisPropertiesAdpt::GetPropertiesAtt(VEKVisPropertiesValues& oValues, VEKVisPropertyType type,
                                                    int geometry, unsigned int priority, int heritage)
{
    if (type == VEKVPShow)
        UnsetShowAttrIfSet();
    return VEKEGeom3DVisProperties::GetPropertiesAtt(oValues, type, geometry, priority, heritage);
}

HRESULT VEKKFLUIVisPropertiesAdpt::UnsetShowAttrIfSet()
{
    const VEKISpecAttrAccess_var attributes = GetImpl();
    const VEKAttrKey key = attributes ? attributes->GetAttrKey("NDVizP") : VEKAttrKey();
    return key && attributes->IsValuated(key) ? attributes->Unset(key) : E_FAIL;
}
