#include <shell/VEKCheckHeader.h>

#include <foundation/VEKScopeExit.h>
#include <shell/ButtonListener.h>
#include <widgets/VEKDlgCheckButton.h>

VEKCheckHeader::VEKCheckHeader(const VEKString& id, const VEKString& className, int state)
    : VEKCommandHeader(id, className, state)
{}

VEKCheckHeader::VEKCheckHeader(VEKCheckHeader* original)
    : VEKCommandHeader(original), _checked(original && original->_checked)
{}

VEKCommandHeader* VEKCheckHeader::Clone()
{
    return new VEKCheckHeader(this);
}

VEKString VEKCheckHeader::GetResourceFile(int index) const
{
    return index <= 0 ? ClassName() : VEKCommandHeader::GetResourceFile(index - 1);
}

VEKCommand* VEKCheckHeader::StartCommand()
{
    if (IsAvailable())
        SetCheck(!_checked, Notifying);
    return nullptr;
}

void VEKCheckHeader::SetCheck(int state, int notify)
{
    _checked = state != 0;
    UpdateButtons();
    if (notify != Silently)
        GetCallbackManager().DispatchCallbacks(CHECK_CHANGED);
}

void VEKCheckHeader::OnDoubleClick()
{
    _inDoubleClick = true;
    const VEKScopeExit reset([this] { _inDoubleClick = false; });
    if (!_checked)
        OnClick();
    else if (IsAvailable())
        SetCheck(true, Notifying);
}

VEKDialog* VEKCheckHeader::MakeButton(VEKDialog* parent, const VEKString& name, ButtonListener& listener)
{
    auto* button = new VEKDlgCheckButton(parent, name);
    listener.On<VEKCommandHeader>(button->GetModifyNotification(), *this, &VEKCommandHeader::OnClick);
    listener.On(button->GetDoubleClickNotification(), *this, &VEKCheckHeader::OnDoubleClick);
    return button;
}

void VEKCheckHeader::UpdateButton(VEKDialog& button) const
{
    VEKCommandHeader::UpdateButton(button);
    static_cast<VEKDlgCheckButton&>(button).SetState(VEKDlgCheckedIf(_checked));
}
