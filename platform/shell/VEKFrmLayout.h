#pragma once

#include <foundation/VEKEventSubscriber.h>

#include <vector>

class VEKFrmWindow;
class VEKViewer;

/// Holds the open windows and knows which one is current.
///
/// The events of windows and editors are subscribed to on the layout; their publisher is the window or the editor.
class VEK_API VEKFrmLayout : public VEKEventSubscriber
{
    VEK_CLASS(VEKFrmLayout, VEKEventSubscriber);

    /// The new layout is the current one for as long as it lives.
    VEKFrmLayout();
    VEKFrmLayout(const VEKFrmLayout&) = delete;
    ~VEKFrmLayout() override;

    static VEKFrmLayout* GetCurrentLayout();
    /// The current layout's current window, and that window's viewer; null when anything on the way is missing.
    static VEKFrmWindow* FindCurrentWindow();
    static VEKViewer* FindCurrentViewer();

    VEKFrmWindow* GetCurrentWindow() const { return _current; }
    /// In the order they were opened.
    std::vector<VEKFrmWindow*> GetWindows() const;

    /// Keeps the window and makes it the current one.
    VEKFrmWindow* OpenWindow(VEKRef<VEKFrmWindow> window);
    /// Null leaves no window current.
    void SetCurrentWindow(VEKFrmWindow* window);
    /// An editor closes with its last window. When the window was current, the last one opened takes its place.
    void CloseWindow(VEKFrmWindow* window);
    void CloseAllWindows();

private:
    bool IsOpen(const VEKFrmWindow* window) const;
    bool IsLastOfItsEditor(const VEKFrmWindow& window) const;
    void EndCommandsIn(VEKFrmWindow& window);
    void LeaveCurrentWindow();
    void Announce(VEKCallbackEvent event, VEKBaseUnknown* subject);

    std::vector<VEKRef<VEKFrmWindow>> _windows;
    VEKFrmWindow* _current = nullptr;
};
