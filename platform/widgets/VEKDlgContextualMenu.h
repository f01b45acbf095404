#pragma once

#include <widgets/VEKDlgMenu.h>
#include <widgets/VEKDlgNotifications.h>

/// The menu that a right click on its parent opens.
///
/// It sends its visibility notification on opening and on closing, with the new state already set. Entries made
/// while it is open belong to that opening and go when it closes; entries made while it is closed stay.
class VEK_API VEKDlgContextualMenu : public VEKDlgMenu
{
    VEK_CLASS(VEKDlgContextualMenu, VEKDlgMenu);

    VEKDlgContextualMenu(VEKDialog* parent, const VEKString& name, VEKDlgStyle style = VEKDlgPlain);

    void SetVisibility(unsigned long visibility) override;
    VEKNotification* GetVisibilityNotification() { return _visibility.Get(); }

    /// A menu that is already open is closed first.
    void Open();
    void Close();
    /// Runs that entry of the open menu, then closes the menu. False when there is no such entry or it is insensitive.
    bool Choose(const VEKUnicodeString& titleOrName) { return Choose(FindEntry(titleOrName)); }
    bool Choose(VEKDlgMenuItem* entry);

private:
    std::vector<VEKWeak<VEKDialog>> _lastingEntries;
    VEKRef<VEKNotification> _visibility = VEKMake<VEKDlgMenuVisibilityNotification>();
};
