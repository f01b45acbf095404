#pragma once

#include <model/VEKIStandardObject.h>

VEK_DECLARE_HANDLE(VEKIStandard);

/// A loaded standard: a tree of named values that an administrator keeps (see docs/settings.md).
class VEK_API VEKIStandard : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIStandard, VEKBaseUnknown);

    virtual VEKListValVEKIStandardObject_var GetTopObjects() const = 0;
};
