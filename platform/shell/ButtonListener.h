#pragma once

#include <commands/VEKCommand.h>

#include <functional>
#include <map>

/// The father of a header's button: a header is no command, and cannot receive notifications. Private to the shell.
class ButtonListener final : public VEKCommand
{
public:
    template <class Header>
    void On(const VEKNotification* notification, Header& header, void (Header::*reaction)())
    {
        _reactions[notification] = [header = VEKWeak(&header), reaction] {
            if (header)
                (header.Get()->*reaction)();
        };
    }

    VEKNotifPropagationMode AnalyseNotification(VEKCommand*, VEKNotification* notification) override
    {
        if (const auto found = _reactions.find(notification); found != _reactions.end())
            found->second();
        return VEKNotifDontTransmitToFather;
    }

private:
    std::map<const VEKNotification*, std::function<void()>> _reactions;
};
