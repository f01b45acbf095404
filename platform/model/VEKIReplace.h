#pragma once

#include <model/VEKISpecObject.h>

/// Changes the inputs of a feature.
class VEK_API VEKIReplace : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIReplace, VEKBaseUnknown);

    /// Fails when the attribute does not point to the old feature, when it aggregates it, and when the new one
    /// depends on this feature.
    virtual HRESULT Replace(const VEKUnicodeString& attribute, const VEKISpecObject_var& newFeature,
                            const VEKISpecObject_var& oldFeature) = 0;
};

using VEKIReplace_var = VEKVar<VEKIReplace>;
