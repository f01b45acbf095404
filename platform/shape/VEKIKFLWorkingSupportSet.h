#pragma once

#include <shape/VEKIKFLWorkingSupport.h>

VEK_DECLARE_HANDLE(VEKIKFLWorkingSupportSet);

/// The working supports of a part.
class VEK_API VEKIKFLWorkingSupportSet : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLWorkingSupportSet, VEKBaseUnknown);

    /// The new support becomes the current one.
    virtual VEKIKFLWorkingSupport_var CreateWorkingSupport() = 0;
    virtual VEKIKFLWorkingSupport_var GetCurrentWorkingSupport() const = 0;
};
