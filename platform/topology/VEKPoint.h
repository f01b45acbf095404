#pragma once

#include <foundation/Handles.h>
#include <math/VEKMathPoint.h>

/// Answered by whatever stands for a geometric point.
class VEK_API VEKPoint : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKPoint, VEKBaseUnknown);

    virtual VEKMathPoint GetMathPoint() const = 0;
};

VEK_DECLARE_HANDLE(VEKPoint);
