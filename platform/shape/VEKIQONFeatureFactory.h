#pragma once

#include <model/VEKISpecObject.h>

/// The side of a part's container that finds start-ups.
class VEK_API VEKIQONFeatureFactory : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIQONFeatureFactory, VEKBaseUnknown);

    /// Fails, and writes an empty one, when the catalog has no start-up of that type.
    virtual HRESULT GetStartUp(const VEKUnicodeString& type, const VEKUnicodeString& catalog,
                               VEKISpecObject_var& oStartUp) = 0;
};

using VEKIQONFeatureFactory_var = VEKVar<VEKIQONFeatureFactory>;
