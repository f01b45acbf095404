#pragma once

#include <commands/VEKCommand.h>
#include <commands/VEKNotification.h>

#include <string>
#include <vector>

/// A command that keeps the class of every notification that reaches it, and lets none climb further.
class Listener : public VEKCommand
{
public:
    explicit Listener(const VEKString& name = {}) : VEKCommand(nullptr, name) {}

    VEKNotifPropagationMode AnalyseNotification(VEKCommand*, VEKNotification* notification) override
    {
        heard.emplace_back(notification->IsA());
        return VEKNotifDontTransmitToFather;
    }

    std::vector<std::string> heard;
};
