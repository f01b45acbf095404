/*
 * Sends a window's own button presses as notifications, and tracks in one pointer shared by all
 * windows which of them has the power input. Taking it simply replaces the previous holder.
 */
#include <widgets/VEKDlgWindow.h>

namespace {

const VEKDlgWindow* powerInputWindow = nullptr;

} // namespace

VEKDlgWindow::VEKDlgWindow(VEKDialog* parent, const VEKString& name, VEKDlgStyle style)
    : VEKDlgContainer(parent, name, style)
{
    VEKDialog::SetVisibility(VEKDlgHide);
}

VEKDlgWindow::~VEKDlgWindow()
{
    // The shared pointer must not outlive the window it points to.
    ReleasePowerInputFocus();
}

void VEKDlgWindow::TakePowerInputFocus()
{
    powerInputWindow = this;
}

void VEKDlgWindow::ReleasePowerInputFocus()
{
    if (HasPowerInputFocus())
        powerInputWindow = nullptr;
}

bool VEKDlgWindow::HasPowerInputFocus() const
{
    return powerInputWindow == this;
}

bool VEKDlgWindow::PressWindowClose()
{
    return Press(*_windowClose);
}

bool VEKDlgWindow::Press(VEKNotification& button)
{
    if (!IsReachable())
        return false;
    SendNotification(this, &button);
    return true;
}
