#pragma once

#include <foundation/Handles.h>

/// Answered by a feature that keeps the one piece of its input that is nearest to a reference.
class VEK_API VEKIKFLNear : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLNear, VEKBaseUnknown);
};

VEK_DECLARE_HANDLE(VEKIKFLNear);
