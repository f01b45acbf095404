#pragma once

#include <shell/VEKCmdAccess.h>

/// The place of a command header in a toolbar or a menu.
class VEK_API VEKCmdStarter : public VEKCmdAccess
{
    VEK_CLASS(VEKCmdStarter, VEKCmdAccess);

    VEKCmdStarter(const VEKString& name, Persistence persistence) : VEKCmdAccess(name, persistence) {}

    void SetCommand(const VEKString& headerId) { _headerId = headerId; }
    /// Empty when none was set.
    const VEKString& GetCommand() const { return _headerId; }
    /// A starter without a command stands for the header that has its name.
    const VEKString& GetHeaderID() const { return _headerId.IsEmpty() ? GetName() : _headerId; }

private:
    VEKString _headerId;
};
