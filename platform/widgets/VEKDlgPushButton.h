#pragma once

#include <widgets/VEKDialog.h>
#include <widgets/VEKDlgNotifications.h>

/// A button that shows its title or its icon.
class VEK_API VEKDlgPushButton : public VEKDialog
{
    VEK_CLASS(VEKDlgPushButton, VEKDialog);

    VEKDlgPushButton(VEKDialog* parent, const VEKString& name, VEKDlgStyle style = VEKDlgPlain)
        : VEKDialog(parent, name, style)
    {}

    VEKNotification* GetClickNotification() { return _click.Get(); }

    bool Click() { return ReportUserAction(*_click); }

private:
    VEKRef<VEKNotification> _click = VEKMake<VEKDlgClickNotification>();
};
