#include <widgets/VEKDlgCheckItem.h>

void VEKDlgCheckItem::SetState(unsigned long state, int notify)
{
    _state = state;
    NotifyFatherIf(notify, *_modify);
}

bool VEKDlgCheckItem::Click()
{
    if (!IsReachable())
        return false;
    SetState(VEKDlgCheckedIf(_state != VEKDlgChecked), VEKDlgNotifying);
    return true;
}
