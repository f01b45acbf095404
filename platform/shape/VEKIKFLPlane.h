#pragma once

#include <foundation/Handles.h>

VEK_DECLARE_HANDLE(VEKIKFLPlane);

/// A plane feature.
class VEK_API VEKIKFLPlane : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLPlane, VEKBaseUnknown);

    /// A plane that is given outright, and so has no inputs for its node in the tree to unfold.
    static constexpr int Explicit = 0;

    virtual int GetPlaneType() const = 0;
};
