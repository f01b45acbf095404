#pragma once

#include <widgets/VEKDlgNotify.h>

/// A message box of the application. One made without a parent goes on the main window, when there is one.
class VEK_API VEKFrmNotify : public VEKDlgNotify
{
    VEK_CLASS(VEKFrmNotify, VEKDlgNotify);

    VEKFrmNotify(VEKDialog* parent, const VEKString& name, VEKDlgStyle style = VEKDlgPlain);
};
