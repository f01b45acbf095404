#pragma once

#include <widgets/VEKDialog.h>

/// An entry of a menu.
class VEK_API VEKDlgMenuItem : public VEKDialog
{
    VEK_CLASS(VEKDlgMenuItem, VEKDialog);

    /// The user's choice, without the closing of the menu that `VEKDlgContextualMenu::Choose` adds.
    virtual bool Click() { return false; }

protected:
    using VEKDialog::VEKDialog;
};
