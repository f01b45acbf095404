#include <widgets/VEKDlgCheckButton.h>

bool VEKDlgCheckButton::Click()
{
    if (!IsReachable())
        return false;
    SetState(VEKDlgCheckedIf(!IsChecked()), VEKDlgNotifying);
    return true;
}

bool VEKDlgCheckButton::DoubleClick()
{
    const VEKRef<VEKDialog> keptUntilDone = VEKShare(this);
    return Click() && ReportUserAction(*_doubleClick);
}
