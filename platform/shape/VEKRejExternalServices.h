#pragma once

#include <model/VEKISpecObject.h>
#include <model/VEKVisPropertiesValues.h>

class VEK3DRep;

/// How a feature looks in the viewer. Each operation answers E_FAIL for an empty feature.
class VEK_API VEKRejExternalServices
{
public:
    /// Temporary properties hide the lasting ones until they are reset, and leave the document as it is.
    static HRESULT SetTemporaryVisProperties(const VEKISpecObject_var& feature, const VEKVisPropertiesValues& values,
                                             VEKVisPropertyType type, int geometry);
    static HRESULT ResetAllTemporaryVisProperties(const VEKISpecObject_var& feature);

    /// The values with which the feature is drawn: the temporary ones, else the lasting ones.
    static HRESULT GetEffectiveVisProperties(const VEKISpecObject_var& feature, VEKVisPropertiesValues& oValues,
                                             VEKVisPropertyType type, int geometry = VEKVPGlobalType);

    /// The drawing of the feature's result, whose model is the feature, whether that is hidden or not. It is the
    /// same one for as long as somebody holds it, and follows the feature's result and colour.
    static HRESULT GetGeometricalRep(const VEKISpecObject_var& feature, VEKRef<VEK3DRep>& oRep);
};
