#pragma once

#include <quorlith/Export.h>
#include <shape/VEKEGeom3DVisProperties.h>

/// The base of the graphic properties of the workbench's features. Before the show property is read, written or reset
/// it drops the feature's attribute "NDVizP", so that the platform's own mechanism alone decides what is shown.
class QUORLITH_API VEKKFLUIVisPropertiesAdpt : public VEKEGeom3DVisProperties
{
public:
    HRESULT SetPropertiesAtt(VEKVisPropertiesValues& values, VEKVisPropertyType type, int geometry,
                             unsigned int priority, int heritage) override;
    HRESULT ResetPropertiesAtt(VEKVisPropertyType type, int geometry, unsigned int priority, int heritage) override;
    HRESULT GetPropertiesAtt(VEKVisPropertiesValues& oValues, VEKVisPropertyType type, int geometry,
                             unsigned int priority, int heritage) override;

    /// Fails when there was no value to drop.
    HRESULT UnsetShowAttrIfSet();
};
