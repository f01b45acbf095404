#include <widgets/VEKDlgRadioButton.h>

namespace {

VEKDlgRadioButton* FindCheckedChild(const VEKDialog* parent)
{
    for (int number = 0; parent && number < parent->GetChildCount(); ++number) {
        auto* button = dynamic_cast<VEKDlgRadioButton*>(parent->GetChildFromChildNumber(number));
        if (button && button->IsChecked())
            return button;
    }
    return nullptr;
}

} // namespace

void VEKDlgRadioButton::SetState(unsigned long state, int notify)
{
    const VEKRef<VEKDialog> keptUntilDone = VEKShare(this);
    VEKDlgRadioButton* former = state == VEKDlgChecked ? FindCheckedChild(GetParent()) : nullptr;
    VEKDlgToggleButton::SetState(state);
    if (former && former != this)
        former->SetState(VEKDlgUnchecked, notify);
    NotifyFatherIf(notify, *GetModifyNotification());
}

bool VEKDlgRadioButton::Click()
{
    if (!IsReachable())
        return false;
    if (!IsChecked())
        SetState(VEKDlgChecked, VEKDlgNotifying);
    return true;
}
