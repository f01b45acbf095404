#pragma once

#include <foundation/Handles.h>

/// Marks an agent that brings a dialog of its own to the palette of the running command.
class VEK_API VEKIOznDialogForAgent : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIOznDialogForAgent, VEKBaseUnknown);
};
