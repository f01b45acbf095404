#pragma once

#include <foundation/VEKList.h>

/// The side of a container that takes objects out of it.
class VEK_API VEKICutAndPastable : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKICutAndPastable, VEKBaseUnknown);

    /// Appends what goes with the objects: themselves and all that they aggregate.
    virtual void Extract(const VEKListValVEKBaseUnknown_var& objects, VEKListValVEKBaseUnknown_var& oExtracted) = 0;
    virtual void Remove(const VEKListValVEKBaseUnknown_var& objects) = 0;
};

using VEKICutAndPastable_var = VEKVar<VEKICutAndPastable>;
