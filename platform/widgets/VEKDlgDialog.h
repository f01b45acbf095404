#pragma once

#include <widgets/VEKDlgWindow.h>

/// A panel with the standard buttons. None of them hides or ends the panel by itself.
class VEK_API VEKDlgDialog : public VEKDlgWindow
{
    VEK_CLASS(VEKDlgDialog, VEKDlgWindow);

    VEKDlgDialog(VEKDialog* parent, const VEKString& name, VEKDlgStyle style = VEKDlgPlain)
        : VEKDlgWindow(parent, name, style)
    {}

    VEKNotification* GetDiaOKNotification() { return _ok.Get(); }
    VEKNotification* GetDiaCANCELNotification() { return _cancel.Get(); }
    VEKNotification* GetDiaCLOSENotification() { return _close.Get(); }

    void SetOKSensitivity(unsigned long sensitivity) { _okSensitive = sensitivity == VEKDlgEnable; }
    unsigned long GetOKSensitivity() const { return VEKDlgEnableIf(_okSensitive); }

    bool PressOK() { return _okSensitive && Press(*_ok); }
    bool PressCancel() { return Press(*_cancel); }
    bool PressClose() { return Press(*_close); }

private:
    VEKRef<VEKNotification> _ok = VEKMake<VEKDlgDiaOKNotification>();
    VEKRef<VEKNotification> _cancel = VEKMake<VEKDlgDiaCANCELNotification>();
    VEKRef<VEKNotification> _close = VEKMake<VEKDlgDiaCLOSENotification>();
    bool _okSensitive = true;
};
