#pragma once

#include <foundation/Handles.h>

class VEKCmdAccess;

VEK_DECLARE_HANDLE(VEKIKFLApplicativeContextualSubMenu);

/// Lets a feature add entries to the contextual sub-menus of its children.
class VEK_API VEKIKFLApplicativeContextualSubMenu : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLApplicativeContextualSubMenu, VEKBaseUnknown);

    /// The first entry of a new chain; empty for none.
    virtual VEKRef<VEKCmdAccess> CreateSubMenuOfChild() = 0;
};
