#pragma once

#include <foundation/Handles.h>

class VEKNotification;
class VEKViewpoint;

/// Passes on the model events that concern every view, such as a change of the display settings.
class VEK_API VEKVisManager : public VEKBaseUnknown
{
    VEK_CLASS(VEKVisManager, VEKBaseUnknown);

    /// The event to subscribe to, on the manager.
    static constexpr const char* Event = "Commit";

    static VEKVisManager* GetVisManager();

    void Commit(VEKNotification& event, const VEKViewpoint* = nullptr);
};
