#pragma once

#include <foundation/Handles.h>

/// A line along an axis.
class VEK_API VEKIKFLAxisExplicit : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLAxisExplicit, VEKBaseUnknown);

    /// 1 to 3 are the model's own axes, which cannot be edited.
    virtual int GetAxisNumber() const = 0;
};

using VEKIKFLAxisExplicit_var = VEKVar<VEKIKFLAxisExplicit>;
