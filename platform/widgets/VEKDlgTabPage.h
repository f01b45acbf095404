#pragma once

#include <widgets/VEKDlgFrame.h>

/// One page of a tab container.
class VEK_API VEKDlgTabPage : public VEKDlgFrame
{
    VEK_CLASS(VEKDlgTabPage, VEKDlgFrame);

    VEKDlgTabPage(VEKDialog* parent, const VEKString& name, VEKDlgStyle style = VEKDlgPlain)
        : VEKDlgFrame(parent, name, style)
    {}
};
