#pragma once

#include <widgets/VEKDlgToggleButton.h>

/// A button that each click checks or unchecks.
class VEK_API VEKDlgCheckButton : public VEKDlgToggleButton
{
    VEK_CLASS(VEKDlgCheckButton, VEKDlgToggleButton);

    VEKDlgCheckButton(VEKDialog* parent, const VEKString& name, VEKDlgStyle style = VEKDlgPlain)
        : VEKDlgToggleButton(parent, name, style)
    {}

    VEKNotification* GetDoubleClickNotification() { return _doubleClick.Get(); }

    bool Click() override;
    /// The first click counts as a click; the second only sends the double-click notification.
    bool DoubleClick();

private:
    VEKRef<VEKNotification> _doubleClick = VEKMake<VEKDlgDoubleClickNotification>();
};
