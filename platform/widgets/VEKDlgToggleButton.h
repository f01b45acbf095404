#pragma once

#include <widgets/VEKDialog.h>
#include <widgets/VEKDlgNotifications.h>

/// What check buttons and radio buttons share: a state, unchecked at first.
class VEK_API VEKDlgToggleButton : public VEKDialog
{
    VEK_CLASS(VEKDlgToggleButton, VEKDialog);

    /// The state is kept as given; only `VEKDlgChecked` shows the mark.
    virtual void SetState(unsigned long state, int notify = VEKDlgSilently);
    unsigned long GetState() const { return _state; }
    bool IsChecked() const { return _state == VEKDlgChecked; }

    VEKNotification* GetModifyNotification() { return _modify.Get(); }

    virtual bool Click() = 0;

protected:
    using VEKDialog::VEKDialog;

private:
    unsigned long _state = VEKDlgUnchecked;
    VEKRef<VEKNotification> _modify = VEKMake<VEKDlgModifyNotification>();
};
