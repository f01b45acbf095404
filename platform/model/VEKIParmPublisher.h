#pragma once

#include <foundation/Handles.h>

VEK_DECLARE_HANDLE(VEKIParmPublisher);

/// Marks an object in whose scope parameters are edited, as a part is.
class VEK_API VEKIParmPublisher : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIParmPublisher, VEKBaseUnknown);
};
