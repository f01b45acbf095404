#pragma once

#include <widgets/VEKDlgWindow.h>

/// A window of the application itself, such as the main window.
class VEK_API VEKDlgDocument : public VEKDlgWindow
{
    VEK_CLASS(VEKDlgDocument, VEKDlgWindow);

    VEKDlgDocument(VEKDialog* parent, const VEKString& name, VEKDlgStyle style = VEKDlgPlain)
        : VEKDlgWindow(parent, name, style)
    {}
};
