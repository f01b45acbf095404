#pragma once

#include <widgets/VEKDlgMenuItem.h>

/// A line drawn between the entries of a menu.
class VEK_API VEKDlgSeparatorItem : public VEKDlgMenuItem
{
    VEK_CLASS(VEKDlgSeparatorItem, VEKDlgMenuItem);

    VEKDlgSeparatorItem(VEKDialog* parent, const VEKString& name, VEKDlgStyle style = VEKDlgPlain)
        : VEKDlgMenuItem(parent, name, style)
    {}
};
