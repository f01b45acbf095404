#pragma once

#include <math/VEKMathLine.h>
#include <topology/VEKCurve.h>

/// Answered by whatever stands for a straight line.
class VEK_API VEKLine : public VEKCurve
{
    VEK_INTERFACE(VEKLine, VEKCurve);

    virtual VEKMathLine GetMathLine() const = 0;
};

VEK_DECLARE_HANDLE(VEKLine);
