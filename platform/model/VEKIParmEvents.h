#pragma once

#include <foundation/VEKEventSubscriber.h>

VEK_DECLARE_HANDLE(VEKIParmEvents);

/// Where to listen for a parameter's changes. The event carries a VEKParmNotification.
class VEK_API VEKIParmEvents : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIParmEvents, VEKBaseUnknown);

    virtual VEKBaseUnknown* GetPublisher() const = 0;
    virtual VEKCallbackEvent GetChangeEvent() const = 0;
};
