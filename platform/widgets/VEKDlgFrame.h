#pragma once

#include <widgets/VEKDlgContainer.h>

/// A group of widgets inside a window.
class VEK_API VEKDlgFrame : public VEKDlgContainer
{
    VEK_CLASS(VEKDlgFrame, VEKDlgContainer);

    VEKDlgFrame(VEKDialog* parent, const VEKString& name, VEKDlgStyle style = VEKDlgPlain)
        : VEKDlgContainer(parent, name, style)
    {}
};
