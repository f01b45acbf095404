#pragma once

#include <widgets/VEKDlgDialog.h>

/// A panel of the application. One made without a parent goes on the main window, when there is one.
class VEK_API VEKFrmDialog : public VEKDlgDialog
{
    VEK_CLASS(VEKFrmDialog, VEKDlgDialog);

    VEKFrmDialog(VEKDialog* parent, const VEKString& name, VEKDlgStyle style = VEKDlgPlain);
};
