#pragma once

#include <shell/VEKFrmWindow.h>
#include <shell/VEKNavigBox.h>

/// The usual window of a part: a 3D viewer and the tree of features.
class VEK_API VEKFrmNavigGraphicWindow : public VEKFrmWindow
{
    VEK_CLASS(VEKFrmNavigGraphicWindow, VEKFrmWindow);

    explicit VEKFrmNavigGraphicWindow(VEKFrmEditor* editor);

    VEKNavigBox* GetNavigBox() const { return _tree.Get(); }

private:
    VEKRef<VEKNavigBox> _tree = VEKMake<VEKNavigBox>();
};
