#pragma once

#include <model/VEKISpecObject.h>

/// An element seen with the opposite orientation, by one feature only.
class VEK_API VEKIKFLInverseLocal : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLInverseLocal, VEKBaseUnknown);

    virtual VEKISpecObject_var GetElement() const = 0;
};

using VEKIKFLInverseLocal_var = VEKVar<VEKIKFLInverseLocal>;
