#pragma once

#include <widgets/VEKDlgMenuItem.h>
#include <widgets/VEKDlgNotifications.h>

/// A menu entry with a check mark, which choosing it toggles.
class VEK_API VEKDlgCheckItem : public VEKDlgMenuItem
{
    VEK_CLASS(VEKDlgCheckItem, VEKDlgMenuItem);

    VEKDlgCheckItem(VEKDialog* menu, const VEKString& name, VEKDlgStyle style = VEKDlgPlain)
        : VEKDlgMenuItem(menu, name, style)
    {}

    void SetState(unsigned long state, int notify = VEKDlgSilently);
    unsigned long GetState() const { return _state; }

    VEKNotification* GetChkIModifyNotification() { return _modify.Get(); }

    bool Click() override;

private:
    unsigned long _state = VEKDlgUnchecked;
    VEKRef<VEKNotification> _modify = VEKMake<VEKDlgModifyNotification>();
};
