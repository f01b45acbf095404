#include <widgets/VEKDlgLock.h>

#include <foundation/VEKSettingInfo.h>

VEKDlgLock::VEKDlgLock(VEKDialog* parent, const VEKString& name, const VEKSettingInfo& info, VEKDlgStyle style)
    : VEKDialog(parent, name, style)
{
    char lock = 0;
    if (SUCCEEDED(info.GetLock(&lock)))
        ViewLock(lock);
}

void VEKDlgLock::AddAssociatedWidget(VEKDialog* widget)
{
    if (!widget)
        return;
    _widgets.emplace_back(widget);
    widget->SetSensitivity(GetAssociatedSensitivity());
}

unsigned long VEKDlgLock::ViewLock(char lock)
{
    _free = lock == 'V' || lock == 'v';
    for (VEKDialog* widget : _widgets)
        if (widget)
            widget->SetSensitivity(GetAssociatedSensitivity());
    return GetAssociatedSensitivity();
}
