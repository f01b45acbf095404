#pragma once

#include <scene/VEKVisContextualManager.h>
#include <scene/VEKVizViewer.h>
#include <scene/VEKVueNotification.h>

class VEKDlgContextualMenu;
class VEKISO;
class VEKManipulator;
class VEKRender;
class VEKRepShortHelp;
class VEKViewpointEditor;
class VEKXSO;

/// Shows a document and an interactive set of objects, and turns the pointer's events into notifications.
///
/// An event on a representation that has a manipulator goes to that manipulator. Any other is sent by the viewer's
/// VEKSelector (VEK3DIndicator in empty space) as a VEKVueNotification, which climbs through the viewer to its father.
class VEK_API VEKViewer : public VEKVizViewer
{
    VEK_CLASS(VEKViewer, VEKVizViewer);

    using Gesture = VEKViewerEvent::Gesture;

    enum class Action
    {
        Hover,
        Click,
        DoubleClick,
        RightClick,
    };

    VEKViewer(VEKCommand* father, const VEKString& name);
    ~VEKViewer() override;

    /// The viewer of the current window, or null.
    static VEKViewer* GetCurrentViewer();
    static void SetCurrentViewer(VEKViewer* viewer);
    void MakeCurrent() { SetCurrentViewer(this); }

    /// The leaf of the path is drawn through its VEKI3DGeoVisu, afresh at each pass. Picked paths start with it.
    void SetRoot(const VEKPathElement& root) { _root = root; }
    /// The sets are not kept alive, and any may be null. Paths picked in the interactive set start with that set.
    void SetISO(VEKISO* iso);
    void SetHighlightSets(VEKXSO* highlighted, VEKXSO* preselected);

    /// One pass over the document, then the interactive set.
    void Draw(VEKRender& render) const;
    /// Frames the main viewpoint on the document or, when that draws nothing, on the interactive set.
    void Reframe();

    /// What is under the pixel, the foremost first. Nothing is sent.
    VEKPickPathList Pick(const VEKPixel& pixel, float windowSize) const;
    int GetPickWindowSize() const { return PickWindowSize; }
    /// The object that a hit designates.
    VEKRef<VEKPathElement> BuildPath(const VEKPickPath& hit) const;
    const VEKPixel& GetMousePosition() const { return _mousePosition; }
    /// The foremost hit of the pointer's last event; empty when there was none.
    const VEKPickPath& GetCurrentPath() const { return _currentPath; }

    /// The toolkit's events, each one transaction. The pointer first moves to the pixel.
    void Hover(const VEKPixel& pixel, int modifier = 0);
    void Click(const VEKPixel& pixel, int modifier = 0);
    void DoubleClick(const VEKPixel& pixel, int modifier = 0);
    void RightClick(const VEKPixel& pixel, int modifier = 0);
    /// A drag is a press, any number of steps and a release. Only manipulators follow the steps.
    void Press(const VEKPixel& pixel, int modifier = 0);
    void Drag(const VEKPixel& pixel);
    void ReleaseButton();
    /// The same events on an object that is named rather than aimed at, as in a tree. Null is empty space.
    void SelectPath(const VEKPathElement* path, Action action = Action::Click, int modifier = 0);

    /// The menu that the last right click opened; null before the first.
    VEKDlgContextualMenu* GetContextualMenu() const { return _menu; }
    VEKVisContextualManager& GetContextualManager() { return _contextualManager; }
    /// The tooltip that shows; empty when none does.
    VEKUnicodeString GetShortHelp() const;

    /// Installs the editor (or none) and answers the replaced one, alive and unchanged. Whichever of its editors
    /// are still there when the viewer ends, end with it.
    VEKViewpointEditor* SetViewpointEditor(VEKViewpointEditor* editor);
    VEKViewpointEditor* GetViewpointEditor() const { return _editor; }
    /// The toolkit's events for the viewpoint editor: a press, a move through each further pixel, and a release.
    void Navigate(Gesture gesture, const std::vector<VEKPixel>& stroke);
    /// An arrow key held with the modifiers of that gesture; the step is -1, 0 or 1 each way.
    void NavigateByKey(Gesture gesture, const VEKPixel& step);

private:
    friend VEKRepShortHelp;

    static constexpr int PickWindowSize = 8;

    /// What an event goes to: a manipulator, else the object of the event's path, else empty space.
    struct Target
    {
        VEKRef<VEKViewerEvent> event;
        VEKWeak<VEKManipulator> manipulator;
        bool manipulated = false;

        bool IsEmptySpace() const { return !manipulated && !(event && event->path); }
        bool IsSameAs(const Target& other) const;
    };

    VEKRef<VEKRep> BuildDocumentRep() const;
    std::vector<VEKRef<VEKRep>> BuildScene() const;
    VEKRef<VEKViewerEvent> MakeEvent(int modifier) const;
    Target Aim(const VEKPixel& pixel, int modifier);
    void Perform(Action action, const Target& target);
    void MoveOnto(const Target& target, bool reportMove);
    void OpenMenu(const Target& target);
    template <class Notification, class... Arguments>
    void Send(const Target& target, Arguments... arguments);

    VEKPathElement _root;
    VEKWeak<VEKISO> _iso;
    VEKWeak<VEKXSO> _highlighted;
    VEKWeak<VEKXSO> _preselected;

    VEKRef<VEKCommand> _selector;
    VEKRef<VEKCommand> _indicator;
    VEKPixel _mousePosition;
    VEKPickPath _currentPath;
    Target _hovered;
    VEKWeak<VEKManipulator> _pressed;
    bool _dragged = false;

    VEKWeak<VEKDlgContextualMenu> _menu;
    VEKVisContextualManager _contextualManager;
    VEKWeak<VEKRepShortHelp> _shortHelp;

    VEKWeak<VEKViewpointEditor> _editor;
    std::vector<VEKWeak<VEKViewpointEditor>> _editorsSoFar;
};
