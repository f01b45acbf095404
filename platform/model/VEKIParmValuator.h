#pragma once

#include <foundation/Handles.h>

VEK_DECLARE_HANDLE(VEKIParmValuator);

/// Whatever can give a parameter its value.
class VEK_API VEKIParmValuator : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIParmValuator, VEKBaseUnknown);
};
