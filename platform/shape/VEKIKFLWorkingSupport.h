#pragma once

#include <foundation/Handles.h>

VEK_DECLARE_HANDLE(VEKIKFLWorkingSupport);

/// Marks a feature of the type "KFLWorkingSupport": a plane or a surface with a grid, on which the user works.
class VEK_API VEKIKFLWorkingSupport : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLWorkingSupport, VEKBaseUnknown);
};
