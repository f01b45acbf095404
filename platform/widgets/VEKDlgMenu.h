#pragma once

#include <widgets/VEKDialog.h>

class VEKDlgMenuItem;

/// A list of entries, which are its children.
class VEK_API VEKDlgMenu : public VEKDialog
{
    VEK_CLASS(VEKDlgMenu, VEKDialog);

    VEKDlgMenu(VEKDialog* parent, const VEKString& name, VEKDlgStyle style = VEKDlgPlain)
        : VEKDialog(parent, name, style)
    {}

    /// What the user sees, separators included: the entries that are shown and not ending.
    std::vector<VEKDlgMenuItem*> GetEntries() const;
    /// The first such entry with that title or, failing that, with that name.
    VEKDlgMenuItem* FindEntry(const VEKUnicodeString& titleOrName) const;
};
