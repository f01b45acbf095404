#pragma once

#include <widgets/VEKDlgFrame.h>

/// A block of a settings page: its title, an icon, and an inner frame "Content" for its widgets.
class VEK_API VEKDlgToolsOptionsFrame : public VEKDlgFrame
{
    VEK_CLASS(VEKDlgToolsOptionsFrame, VEKDlgFrame);

    static constexpr VEKDlgStyle WithoutIcon = 0x2;

    VEKDlgToolsOptionsFrame(VEKDialog* parent, const VEKString& name, const VEKString& icon,
                            VEKDlgStyle style = VEKDlgPlain)
        : VEKDlgFrame(parent, name, style),
          _content(new VEKDlgFrame(this, "Content", VEKDlgFrameBorderless | VEKDlgGridded))
    {
        if (!(style & WithoutIcon))
            SetIconName(icon);
        Attach4Sides(_content);
    }

    VEKDlgFrame* GetInnerFrame() const { return _content; }

private:
    VEKDlgFrame* _content;
};
