/*
 * Lays out a title followed by a separator on one row of a borderless frame.
 */
#include <quorlith/widgets/VEKGuiDlgSeparatorWithLabel.h>

#include <widgets/VEKDlgLabel.h>
#include <widgets/VEKDlgSeparator.h>

VEKGuiDlgSeparatorWithLabel::VEKGuiDlgSeparatorWithLabel(VEKDialog* parent, const VEKString& name)
    : VEKDlgFrame(parent, name, VEKDlgFrameBorderless)
{
    const auto* title = new VEKDlgLabel(this, "TitleLabel");
    const auto* separator = new VEKDlgSeparator(this, "Separator");

    SetVerticalTabulation(1, VEKDlgAttachStart, {title});
    SetVerticalTabulation(2, VEKDlgAttachStart, {separator});
    // The separator is attached at both its start and its end, so it stretches over the width that
    // the title leaves.
    SetVerticalTabulation(3, VEKDlgAttachStretch, {separator});
    SetHorizontalTabulation(1, VEKDlgAttachCentre, {title, separator});
}
