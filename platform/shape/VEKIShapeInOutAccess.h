#pragma once

#include <model/VEKISpecObject.h>

class VEKBody;

/// The solid as it is before and after a solid feature. A body answers for its last feature.
class VEK_API VEKIShapeInOutAccess : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIShapeInOutAccess, VEKBaseUnknown);

    /// The feature whose result goes in; empty for the first of a body.
    virtual VEKISpecObject_var GetResultIN() const = 0;
    virtual VEKRef<VEKBody> GetBodyIN() const = 0;
    virtual VEKRef<VEKBody> GetBodyOUT() const = 0;
};

using VEKIShapeInOutAccess_var = VEKVar<VEKIShapeInOutAccess>;
