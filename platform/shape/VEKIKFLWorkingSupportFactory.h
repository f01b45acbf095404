#pragma once

#include <shape/VEKIKFLWorkingSupportSet.h>

VEK_DECLARE_HANDLE(VEKIKFLWorkingSupportFactory);

/// Answered by containers.
class VEK_API VEKIKFLWorkingSupportFactory : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLWorkingSupportFactory, VEKBaseUnknown);

    /// Empty when the container has none yet and `create` is 0.
    virtual VEKIKFLWorkingSupportSet_var GetWorkingSupportSet(int create) = 0;
};
