#pragma once

#include <foundation/Handles.h>

class VEKNotification;

/// Tells those who watch an object that it has changed.
class VEK_API VEKIModelEvents : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIModelEvents, VEKBaseUnknown);

    /// The event to subscribe to, on the object.
    static constexpr const char* Event = "ModelEvent";

    virtual void Dispatch(VEKNotification& event) = 0;
};

using VEKIModelEvents_var = VEKVar<VEKIModelEvents>;
