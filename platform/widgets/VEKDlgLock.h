#pragma once

#include <widgets/VEKDialog.h>

class VEKSettingInfo;

/// The padlock beside a setting. When the administrator has locked the setting, its widgets are insensitive.
class VEK_API VEKDlgLock : public VEKDialog
{
    VEK_CLASS(VEKDlgLock, VEKDialog);

    VEKDlgLock(VEKDialog* parent, const VEKString& name, const VEKSettingInfo& info, VEKDlgStyle style = VEKDlgPlain);

    /// Gives the widget the lock's sensitivity, now and at each `ViewLock`. A null widget is ignored.
    void AddAssociatedWidget(VEKDialog* widget);
    /// Shows that lock character ('V' and 'v' are free) and answers the sensitivity that follows from it.
    unsigned long ViewLock(char lock);
    /// What the lock allows, whatever has been done to its widgets since.
    unsigned long GetAssociatedSensitivity() const { return VEKDlgEnableIf(_free); }

private:
    std::vector<VEKWeak<VEKDialog>> _widgets;
    bool _free = true;
};
