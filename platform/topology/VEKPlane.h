#pragma once

#include <foundation/Handles.h>
#include <math/VEKMathPlane.h>

/// Answered by whatever stands for an unbounded plane. That alone does not make it a VEKSurface.
class VEK_API VEKPlane : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKPlane, VEKBaseUnknown);

    virtual VEKMathPlane GetMathPlane() const = 0;
};

VEK_DECLARE_HANDLE(VEKPlane);
