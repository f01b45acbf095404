#pragma once

#include <foundation/Handles.h>

class VEKCommand;
class VEKPathElement;

/// Offered by the objects that the user can edit.
class VEK_API VEKIEdit : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIEdit, VEKBaseUnknown);

    /// Makes the edit command, which owns itself.
    virtual VEKCommand* Activate(VEKPathElement* path) = 0;
};

using VEKIEdit_var = VEKVar<VEKIEdit>;
