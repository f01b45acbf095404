#pragma once

#include <widgets/VEKDlgContainer.h>
#include <widgets/VEKDlgNotifications.h>

/// A top-level widget. It starts hidden, and is shown or reachable whatever the state of its parent.
/// What the user does to the window itself is sent to the window first, and climbs its fathers from there.
class VEK_API VEKDlgWindow : public VEKDlgContainer
{
    VEK_CLASS(VEKDlgWindow, VEKDlgContainer);

    VEKNotification* GetWindCloseNotification() { return _windowClose.Get(); }

    /// The power input is the application's one line of typed values; one window at a time receives them.
    void TakePowerInputFocus();
    void ReleasePowerInputFocus();
    bool HasPowerInputFocus() const;

    /// The user's click on the close box. Hiding or ending the window is up to whoever listens.
    bool PressWindowClose();

protected:
    VEKDlgWindow(VEKDialog* parent, const VEKString& name, VEKDlgStyle style);
    ~VEKDlgWindow() override;

    bool IsWindow() const final { return true; }
    bool Press(VEKNotification& button);

private:
    VEKRef<VEKNotification> _windowClose = VEKMake<VEKDlgWindCloseNotification>();
};
