/*
 * Passes parent, name and style on to VEKDialog, adding no state or behaviour.
 */
#pragma once

#include <widgets/VEKDialog.h>

/// A line drawn between widgets.
class VEK_API VEKDlgSeparator : public VEKDialog
{
    VEK_CLASS(VEKDlgSeparator, VEKDialog);

    VEKDlgSeparator(VEKDialog* parent, const VEKString& name, VEKDlgStyle style = VEKDlgPlain)
        : VEKDialog(parent, name, style)
    {}
};
