#include <widgets/VEKDlgMenu.h>

#include <widgets/VEKDlgMenuItem.h>

#include <algorithm>

std::vector<VEKDlgMenuItem*> VEKDlgMenu::GetEntries() const
{
    std::vector<VEKDlgMenuItem*> entries;
    for (int number = 0; number < GetChildCount(); ++number) {
        auto* entry = dynamic_cast<VEKDlgMenuItem*>(GetChildFromChildNumber(number));
        if (entry && !entry->IsDestructionRequested() && entry->GetVisibility() == VEKDlgShow)
            entries.push_back(entry);
    }
    return entries;
}

VEKDlgMenuItem* VEKDlgMenu::FindEntry(const VEKUnicodeString& titleOrName) const
{
    const std::vector<VEKDlgMenuItem*> entries = GetEntries();
    auto found = std::ranges::find(entries, titleOrName, &VEKDialog::GetTitle);
    if (found == entries.end())
        found = std::ranges::find(entries, VEKString(titleOrName.Str()), &VEKDialog::GetName);
    return found != entries.end() ? *found : nullptr;
}
