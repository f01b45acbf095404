#pragma once

#include <widgets/VEKDialog.h>

/// Shows its title or its icon.
class VEK_API VEKDlgLabel : public VEKDialog
{
    VEK_CLASS(VEKDlgLabel, VEKDialog);

    VEKDlgLabel(VEKDialog* parent, const VEKString& name, VEKDlgStyle style = VEKDlgPlain)
        : VEKDialog(parent, name, style)
    {}
};
