#pragma once

#include <foundation/Handles.h>

class VEKCmdContainer;
VEK_DECLARE_HANDLE(VEKIWorkbench);

/// The definition of a workbench, which the host makes by its component name when the user enters it.
class VEK_API VEKIWorkbench : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIWorkbench, VEKBaseUnknown);

    /// Creates those of the workbench's headers that are not in the header list yet.
    virtual void CreateCommands() = 0;
    /// Adds one container for each toolbar.
    virtual void CreateToolbars(VEKCmdContainer& toolbars) = 0;
};
