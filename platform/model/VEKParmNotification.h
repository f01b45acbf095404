#pragma once

#include <commands/VEKNotification.h>

/// Tells that a parameter has a new value. It lives as long as its dispatch.
class VEK_API VEKParmNotification : public VEKNotification
{
    VEK_CLASS(VEKParmNotification, VEKNotification);

    explicit VEKParmNotification(VEKBaseUnknown& parameter) : VEKNotification(0), _parameter(&parameter) {}

    VEKBaseUnknown* GetInterfaceObject() const { return _parameter; }

private:
    VEKBaseUnknown* _parameter;
};
