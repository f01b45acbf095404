/*
 * Runs the user's gestures by table lookup. SetMode fills the table, PhasesOf picks the entries
 * for the event's gesture, and Run calls the one for the current phase. A drag goes through
 * Activate, Manipulate and EndManipulate, while keys go through PressKey. _lastPosition carries
 * the pointer from one event to the next: a drag step is measured from it and then replaces it.
 * TurnBy and ZoomBy serve both pointer and keys, and change the viewpoint through JumpAround.
 */
#include <scene/VEKBasic3DViewpointEditor.h>

#include <scene/VEKViewerEvent.h>
#include <scene/VEKVizViewer.h>

namespace {

using Editor = VEKBasic3DViewpointEditor;
using Table = Editor::ActionTable;
using Gesture = VEKViewerEvent::Gesture;

// A drag of 100 pixels turns by 0.5 radians.
constexpr float RadiansPerPixel = 0.005F;
constexpr float PixelsPerKey = 20;

constexpr Table ExamineTable{
    .focusMessage = Editor::FocusMessage,
    .translateMessage = Editor::TranslateMessage,
    .rotateMessage = Editor::RotateMessage,
    .zoomMessage = Editor::ZoomMessage,
    .focusCursor = Editor::FocusCursor,
    .translateCursor = Editor::TranslateCursor,
    .rotateCursor = Editor::DriveCursor,
    .zoomCursor = Editor::DriveCursor,
    .focus = &Editor::Focus,
    .startTranslate = &Editor::StartAndDisplayTarget,
    .startRotate = &Editor::StartRotate,
    .startZoom = &Editor::StartAndDisplayTarget,
    .press = &Editor::ShowTarget,
    .driveTranslate = &Editor::MouseTranslate,
    .driveRotate = &Editor::DriveRotate,
    .driveZoom = &Editor::DriveZoom,
    .keyRotate = &Editor::KeyRotate,
    .keyZoom = &Editor::KeyZoom,
    .stopTranslate = &Editor::StopAndHideTarget,
    .stopRotate = &Editor::StopRotate,
    .stopZoom = &Editor::StopAndHideTarget,
    .release = &Editor::HideTarget,
};

/// The entries of a table that concern one gesture.
struct Phases
{
    Editor::Action start = nullptr;
    Editor::Action drive = nullptr;
    Editor::Action stop = nullptr;
    Editor::Action key = nullptr;
    int message = 0;
    int cursor = 0;
};

Phases PhasesOf(Gesture gesture, const Table& table)
{
    switch (gesture) {
    // Focus sits in the stop slot, so it acts where the gesture ends, and dragging before that
    // does nothing.
    case Gesture::Focus: return {nullptr, nullptr, table.focus, nullptr, table.focusMessage, table.focusCursor};
    case Gesture::Translate:
        // The table has no key action for translation, hence the null.
        return {table.startTranslate,   table.driveTranslate, table.stopTranslate, nullptr,
                table.translateMessage, table.translateCursor};
    case Gesture::Rotate:
        return {table.startRotate, table.driveRotate,   table.stopRotate,
                table.keyRotate,   table.rotateMessage, table.rotateCursor};
    case Gesture::Zoom:
        return {table.startZoom, table.driveZoom, table.stopZoom, table.keyZoom, table.zoomMessage, table.zoomCursor};
    case Gesture::None: break;
    }
    // None gets null actions, and 0 for message and cursor.
    return {};
}

} // namespace

VEKBasic3DViewpointEditor::VEKBasic3DViewpointEditor(const VEKString& name, VEK3DViewpoint& viewpoint, int mode)
    : VEK3DViewpointEditor(name, viewpoint)
{
    SetMode(mode);
}

void VEKBasic3DViewpointEditor::SetMode(int mode)
{
    _mode = mode;
    // Any other mode gets null actions, which Run skips.
    _table = mode == ExamineMode ? ExamineTable : Table();
}

void VEKBasic3DViewpointEditor::Activate(const VEKViewerEvent& event)
{
    const Phases phases = PhasesOf(event.gesture, _table);
    // Set before the actions run, so the first drag step is measured from the press even if the
    // start entry is null.
    _lastPosition = event.position;
    SetCursor(phases.cursor);
    SetMessage(phases.message, 0, 0, 0);
    Run(_table.press, event);
    Run(phases.start, event);
}

void VEKBasic3DViewpointEditor::Manipulate(const VEKViewerEvent& event)
{
    Run(PhasesOf(event.gesture, _table).drive, event);
}

void VEKBasic3DViewpointEditor::EndManipulate(const VEKViewerEvent& event)
{
    Run(PhasesOf(event.gesture, _table).stop, event);
    Run(_table.release, event);
}

void VEKBasic3DViewpointEditor::PressKey(const VEKViewerEvent& event)
{
    Run(PhasesOf(event.gesture, _table).key, event);
}

void VEKBasic3DViewpointEditor::ShowTarget(const VEKViewerEvent&)
{
    _targetShown = true;
}

void VEKBasic3DViewpointEditor::HideTarget(const VEKViewerEvent&)
{
    _targetShown = false;
}

void VEKBasic3DViewpointEditor::StartAndDisplayTarget(const VEKViewerEvent& event)
{
    _lastPosition = event.position;
    ShowTarget(event);
}

void VEKBasic3DViewpointEditor::StopAndHideTarget(const VEKViewerEvent& event)
{
    // Hidden first, so that the update already finds the flag cleared.
    HideTarget(event);
    UpdateViewer();
}

void VEKBasic3DViewpointEditor::DriveZoom(const VEKViewerEvent& event)
{
    // Only the vertical part counts. Rows grow downwards, so dragging down moves the eye away.
    ZoomBy(StepTo(event.position).y);
}

void VEKBasic3DViewpointEditor::MouseTranslate(const VEKViewerEvent& event)
{
    // Exchanged before the early return, so that a skipped step is not added to the next one.
    const VEKPixel from = std::exchange(_lastPosition, event.position);
    VEK3DViewpoint* view = Get3DViewpoint();
    if (!view || !GetVizViewer())
        return;
    const VEKViewport& viewport = GetVizViewer()->GetGraphicSize();
    // The target moves against the pointer, which keeps the grabbed point under it. At 0.25 units
    // per pixel, 40 pixels to the right move the target 10 units to the left.
    view->SetTarget(view->GetTarget() + (view->FromPixel(from, viewport) - view->FromPixel(event.position, viewport)));
}

void VEKBasic3DViewpointEditor::Focus(const VEKViewerEvent& event)
{
    VEK3DViewpoint* view = Get3DViewpoint();
    // FromPixel answers a point in the plane of the target, so the view shifts sideways and keeps
    // its depth.
    if (view && GetVizViewer())
        view->SetTarget(view->FromPixel(event.position, GetVizViewer()->GetGraphicSize()));
    UpdateViewer();
}

void VEKBasic3DViewpointEditor::StartRotate(const VEKViewerEvent& event)
{
    // A separate virtual method, so a subclass can change the start of a rotation without touching
    // the other gestures.
    StartAndDisplayTarget(event);
}

void VEKBasic3DViewpointEditor::DriveRotate(const VEKViewerEvent& event)
{
    TurnBy(StepTo(event.position));
}

void VEKBasic3DViewpointEditor::StopRotate(const VEKViewerEvent& event)
{
    StopAndHideTarget(event);
}

void VEKBasic3DViewpointEditor::KeyRotate(const VEKViewerEvent& event)
{
    // For keys, the position is read as a number of steps: 1 counts as 20 pixels, or 0.1 radians.
    TurnBy({event.position.x * PixelsPerKey, event.position.y * PixelsPerKey});
}

void VEKBasic3DViewpointEditor::KeyZoom(const VEKViewerEvent& event)
{
    ZoomBy(event.position.y * PixelsPerKey);
}

VEKPixel VEKBasic3DViewpointEditor::StepTo(const VEKPixel& position)
{
    // Reading also stores, so a second call for the same event gives a zero step.
    const VEKPixel last = std::exchange(_lastPosition, position);
    return {position.x - last.x, position.y - last.y};
}

void VEKBasic3DViewpointEditor::UpdateViewer()
{
    if (VEKVizViewer* viewer = GetVizViewer())
        viewer->Update();
}

void VEKBasic3DViewpointEditor::Run(Action action, const VEKViewerEvent& event)
{
    // A pointer to a virtual method still reaches a subclass's override.
    if (action)
        (this->*action)(event);
}

// The eye goes the other way than the pointer, so that the model seems to follow it.
void VEKBasic3DViewpointEditor::TurnBy(const VEKPixel& step)
{
    // A horizontal step turns about the up axis, and a vertical one about the right axis.
    JumpAround({}, VEKMathVectorf(step.y, step.x, 0) * -RadiansPerPixel);
    UpdateViewer();
}

void VEKBasic3DViewpointEditor::ZoomBy(float pixels)
{
    // JumpAround adds to the distance, so the factor becomes a difference: at 300, 10 pixels add
    // 300 * (exp(0.1) - 1), about 31.6. With the exponential, equal drags back and forth cancel
    // out within the distance limits.
    if (const VEK3DViewpoint* view = Get3DViewpoint())
        JumpAround({0, 0, view->GetFocusDistance() * (std::exp(pixels * _frontExpCoef) - 1)}, {});
}
