#pragma once

#include <quorlith/Export.h>
#include <widgets/VEKDlgFrame.h>

/// A title with a line that fills the rest of its row. The title is the resource "<name>.TitleLabel.Title".
class QUORLITH_API VEKGuiDlgSeparatorWithLabel : public VEKDlgFrame
{
public:
    VEKGuiDlgSeparatorWithLabel(VEKDialog* parent, const VEKString& name);
};
