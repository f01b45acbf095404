#pragma once

#include <model/VEKISpecObject.h>

/// Offered by features that the tree does not show, and for which another one stands.
class VEK_API VEKISpecVisible : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKISpecVisible, VEKBaseUnknown);

    /// 1 when another feature stands for this one.
    virtual int IsHidden() const = 0;
    virtual VEKISpecObject_var GetVisibleFeature() const = 0;
};

using VEKISpecVisible_var = VEKVar<VEKISpecVisible>;
