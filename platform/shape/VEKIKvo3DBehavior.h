#pragma once

#include <foundation/Handles.h>

/// What kind of geometric feature this is. Each question answers S_OK for yes and E_FAIL for no.
class VEK_API VEKIKvo3DBehavior : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKvo3DBehavior, VEKBaseUnknown);

    /// A shape feature adds to, or takes from, the solid of a body.
    virtual HRESULT IsAShape() const = 0;
    virtual HRESULT IsADatum() const = 0;
};

using VEKIKvo3DBehavior_var = VEKVar<VEKIKvo3DBehavior>;
