#pragma once

#include <commands/VEKNotification.h>
#include <quorlith/menus/VEKGuiCommandStackInfo.h>

#include <memory>

/// Asks the command stack to start the described command on the fly.
class QUORLITH_API VEKGuiCommandStackNotification : public VEKNotification
{
    VEK_DECLARE_CLASS(VEKGuiCommandStackNotification);

    /// Takes over the description, which was made with `new` or is null. The lifetime is the base class's.
    VEKGuiCommandStackNotification(VEKGuiCommandStackInfo* info, int lifetime);

    VEKGuiCommandStackInfo* GetInfo() const { return _info.get(); }

private:
    const std::unique_ptr<VEKGuiCommandStackInfo> _info;
};
