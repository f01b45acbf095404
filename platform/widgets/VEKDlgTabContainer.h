#pragma once

#include <widgets/VEKDialog.h>

/// Holds tab pages, of which one is in front: the first, until another is chosen.
class VEK_API VEKDlgTabContainer : public VEKDialog
{
    VEK_CLASS(VEKDlgTabContainer, VEKDialog);

    VEKDlgTabContainer(VEKDialog* parent, const VEKString& name, VEKDlgStyle style = VEKDlgPlain)
        : VEKDialog(parent, name, style)
    {}

    /// Pages count from 0; a number without page is ignored.
    void SetSelectedPage(int number);
    int GetSelectedPage() const { return _selectedPage; }

private:
    int _selectedPage = 0;
};
