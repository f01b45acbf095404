#pragma once

#include <widgets/VEKDlgFrame.h>

/// The room that the properties editor or the settings editor gives one page.
class VEK_API VEKEditorPage : public VEKDlgFrame
{
    VEK_CLASS(VEKEditorPage, VEKDlgFrame);

    VEKEditorPage(VEKDialog* parent, const VEKString& name) : VEKDlgFrame(parent, name, VEKDlgFrameBorderless) {}
};
