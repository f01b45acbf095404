#include <widgets/VEKDlgContextualMenu.h>

#include <widgets/VEKDlgMenuItem.h>

#include <algorithm>

VEKDlgContextualMenu::VEKDlgContextualMenu(VEKDialog* parent, const VEKString& name, VEKDlgStyle style)
    : VEKDlgMenu(parent, name, style)
{
    VEKDialog::SetVisibility(VEKDlgHide);
}

void VEKDlgContextualMenu::SetVisibility(unsigned long visibility)
{
    if (visibility == VEKDlgShow)
        Open();
    else
        Close();
}

void VEKDlgContextualMenu::Open()
{
    const VEKRef<VEKDialog> keptUntilDone = VEKShare(this);
    Close();
    _lastingEntries.clear();
    for (int number = 0; number < GetChildCount(); ++number)
        _lastingEntries.emplace_back(GetChildFromChildNumber(number));
    VEKDialog::SetVisibility(VEKDlgShow);
    NotifyFather(*_visibility);
}

void VEKDlgContextualMenu::Close()
{
    if (GetVisibility() != VEKDlgShow)
        return;
    VEKDialog::SetVisibility(VEKDlgHide);
    // The lasting entries come first, and some of them may have been ended since the opening.
    const auto lastingCount = std::ranges::count_if(_lastingEntries, [](const VEKDialog* entry) { return entry; });
    DropChildrenFrom(static_cast<int>(lastingCount));
    NotifyFather(*_visibility);
}

bool VEKDlgContextualMenu::Choose(VEKDlgMenuItem* entry)
{
    const VEKRef<VEKDialog> keptUntilDone = VEKShare(this);
    if (!entry || entry->GetParent() != this || !entry->Click())
        return false;
    Close();
    return true;
}
