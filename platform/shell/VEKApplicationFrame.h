#pragma once

#include <foundation/Handles.h>

class VEKDlgDocument;
class VEKFrmLayout;

/// The running application: its main window, its layout and the headers that it brings itself.
/// The host makes one; ending it closes every window and empties the header list.
class VEK_API VEKApplicationFrame : public VEKBaseUnknown
{
    VEK_CLASS(VEKApplicationFrame, VEKBaseUnknown);

    VEKApplicationFrame();
    VEKApplicationFrame(const VEKApplicationFrame&) = delete;
    ~VEKApplicationFrame() override;

    /// Null in a process without a user interface.
    static VEKApplicationFrame* GetFrame();
    /// Null once that window has ended.
    VEKDlgDocument* GetMainWindow() const { return _mainWindow; }
    /// The frame's main window; null when either is missing.
    static VEKDlgDocument* FindMainWindow();

private:
    VEKWeak<VEKDlgDocument> _mainWindow;
    VEKRef<VEKFrmLayout> _layout;
};
