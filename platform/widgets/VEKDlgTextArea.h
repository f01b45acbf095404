#pragma once

#include <widgets/VEKDialog.h>

/// A widget whose size is counted in characters and lines.
class VEK_API VEKDlgTextArea : public VEKDialog
{
    VEK_CLASS(VEKDlgTextArea, VEKDialog);

    void SetVisibleTextWidth(int characters) { _width = characters; }
    int GetVisibleTextWidth() const { return _width; }
    void SetVisibleTextHeight(int lines) { _height = lines; }
    int GetVisibleTextHeight() const { return _height; }

protected:
    using VEKDialog::VEKDialog;

private:
    int _width = 10;
    int _height = 1;
};
