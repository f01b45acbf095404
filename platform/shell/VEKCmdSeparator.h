#pragma once

#include <shell/VEKCmdAccess.h>

/// A line between two groups of starters.
class VEK_API VEKCmdSeparator : public VEKCmdAccess
{
    VEK_CLASS(VEKCmdSeparator, VEKCmdAccess);

    VEKCmdSeparator(const VEKString& name, Persistence persistence) : VEKCmdAccess(name, persistence) {}
};
