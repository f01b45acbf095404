#pragma once

#include <widgets/VEKDlgMenuItem.h>
#include <widgets/VEKDlgNotifications.h>

/// A menu entry that starts something.
class VEK_API VEKDlgPushItem : public VEKDlgMenuItem
{
    VEK_CLASS(VEKDlgPushItem, VEKDlgMenuItem);

    VEKDlgPushItem(VEKDialog* menu, const VEKString& name, VEKDlgStyle style = VEKDlgPlain)
        : VEKDlgMenuItem(menu, name, style)
    {}

    VEKNotification* GetMenuIActivateNotification() { return _activate.Get(); }

    bool Click() override { return ReportUserAction(*_activate); }

private:
    VEKRef<VEKNotification> _activate = VEKMake<VEKDlgMenuIActivateNotification>();
};
