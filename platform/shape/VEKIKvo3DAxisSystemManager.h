#pragma once

#include <model/VEKISpecObject.h>

/// The side of a part's container that knows its current axis system.
class VEK_API VEKIKvo3DAxisSystemManager : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKvo3DAxisSystemManager, VEKBaseUnknown);

    /// Empty when there is none.
    virtual VEKISpecObject_var GetCurrentAxisSystem() const = 0;
    virtual void SetCurrentAxisSystem(const VEKISpecObject_var& axisSystem) = 0;
};

using VEKIKvo3DAxisSystemManager_var = VEKVar<VEKIKvo3DAxisSystemManager>;
