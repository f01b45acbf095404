#pragma once

#include <widgets/VEKDlgFrame.h>

/// The frame that a window puts around its content; dialogs belong to the window, not to it.
class VEK_API VEKDlgDecorator : public VEKDlgFrame
{
    VEK_CLASS(VEKDlgDecorator, VEKDlgFrame);

    VEKDlgDecorator(VEKDialog* parent, const VEKString& name, VEKDlgStyle style = VEKDlgPlain)
        : VEKDlgFrame(parent, name, style)
    {}
};
