#pragma once

#include <model/VEKISpecObject.h>

/// Looks from a feature towards those that use it.
class VEK_API VEKISpecScan : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKISpecScan, VEKBaseUnknown);

    virtual VEKISpecObject_var GetFather() const = 0;
    /// Each once, the father among them.
    virtual VEKListValVEKISpecObject_var GetPointingFeatures() const = 0;
    virtual VEKListPtrVEKSpecPointing GetPointingAttributes() const = 0;
};

using VEKISpecScan_var = VEKVar<VEKISpecScan>;
