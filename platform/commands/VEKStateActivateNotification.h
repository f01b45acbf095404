#pragma once

#include <commands/VEKNotification.h>

/// What a command's Activate receives.
class VEK_API VEKStateActivateNotification : public VEKNotification
{
    VEK_CLASS(VEKStateActivateNotification, VEKNotification);

    enum Type
    {
        Begin = 0,
        Resume = 1, ///< The commands stacked on it have ended.
    };

    explicit VEKStateActivateNotification(Type type) : _type(type) {}

    Type GetType() const { return _type; }

private:
    Type _type;
};
