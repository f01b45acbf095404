#pragma once

#include <foundation/VEKEventSubscriber.h>

class VEKFrmEditor;
class VEKViewer;

/// One view on the document of an editor. It is opened and closed through the layout.
class VEK_API VEKFrmWindow : public VEKEventSubscriber
{
    VEK_CLASS(VEKFrmWindow, VEKEventSubscriber);

    static constexpr VEKCallbackEvent WINDOW_CREATED = "WINDOW_CREATED";
    static constexpr VEKCallbackEvent WINDOW_ACTIVATED = "WINDOW_ACTIVATED";
    /// Sent while the window is still the current one.
    static constexpr VEKCallbackEvent WINDOW_DEACTIVATED = "WINDOW_DEACTIVATED";
    static constexpr VEKCallbackEvent WINDOW_DELETED = "WINDOW_DELETED";

    /// The window keeps the editor, which may be null, and has no viewer yet.
    explicit VEKFrmWindow(VEKFrmEditor* editor);
    VEKFrmWindow(const VEKFrmWindow&) = delete;
    ~VEKFrmWindow() override;

    VEKFrmEditor* GetEditor() const;
    VEKViewer* GetViewer() const { return _viewer; }
    /// The viewer ends with the window. It draws the object now active in the editor and the editor's sets, and reports
    /// to the editor. Null ends the viewer that was there.
    void SetViewer(VEKViewer* viewer);

private:
    VEKRef<VEKFrmEditor> _editor;
    VEKWeak<VEKViewer> _viewer;
};
