#pragma once

#include <foundation/Handles.h>

/// Answered by whatever stands for a geometric curve.
class VEK_API VEKCurve : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKCurve, VEKBaseUnknown);
};

VEK_DECLARE_HANDLE(VEKCurve);
