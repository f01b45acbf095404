#pragma once

#include <foundation/Handles.h>

VEK_DECLARE_HANDLE(VEKIUIActivate);

/// Marks the objects in which the user can work, such as a part: those at which an editor's active path may end.
class VEK_API VEKIUIActivate : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIUIActivate, VEKBaseUnknown);
};
