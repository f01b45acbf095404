/*
 * Restricts the mouse gestures of a 3D viewpoint to those of one manipulation mode, such as
 * turning about a single axis. ApplyManipulationMode copies a row of TablesByMode into the base
 * editor's action table, whose entries lead back to the overrides here. These turn each mouse step
 * into a jump of the viewpoint. The mode is remembered, because EndManipulate applies it again
 * after a gesture.
 */
#include <quorlith/workbench/VEKSurfacicBasic3DViewpointEditor.h>

#include <scene/VEKViewerEvent.h>
#include <scene/VEKVizViewer.h>

#include <numbers>

VEK_IMPLEMENT_COMPONENT(VEKSurfacicBasic3DViewpointEditor, VEKBasic3DViewpointEditor);

namespace {

using Base = VEKBasic3DViewpointEditor;
using Table = Base::ActionTable;

constexpr float RotationStepFactor = 0.1F;
constexpr double RotationGain = 1.0;
// About 0.0196 radians: pi / 16 is 11.25 degrees, and a tenth of it is 1.125 degrees per step.
constexpr auto RotationStep = static_cast<float>(std::numbers::pi / 16 * RotationStepFactor * RotationGain);

/// Added to a hint's code, they say which button it is about.
constexpr int ClickHint = 600;
constexpr int DragHint = 100;

// The entries are virtual operations, so they reach this editor's overrides.
constexpr Table WithTranslate(Table table)
{
    table.translateMessage = Base::TranslateMessage;
    table.translateCursor = Base::TranslateCursor;
    table.startTranslate = &Base::StartAndDisplayTarget;
    table.driveTranslate = &Base::MouseTranslate;
    table.stopTranslate = &Base::StopAndHideTarget;
    return table;
}

// The start action is a parameter because it differs by mode: the turning modes pass null, the
// zoom-only mode shows the target.
constexpr Table WithZoom(Table table, Base::Action start)
{
    table.zoomMessage = Base::ZoomMessage;
    table.zoomCursor = Base::DriveCursor;
    table.startZoom = start;
    table.driveZoom = &Base::DriveZoom;
    table.keyZoom = &Base::KeyZoom;
    table.stopZoom = &Base::StopAndHideTarget;
    return table;
}

constexpr Table WithFocus(Table table)
{
    table.focusMessage = Base::FocusMessage;
    table.focusCursor = Base::FocusCursor;
    table.focus = &Base::Focus;
    return table;
}

// Starts from the rotation entries and adds zoom, translation and focus on top. A null `release`
// leaves that entry empty, as in the third row of TablesByMode.
constexpr Table Turning(int cursor, Base::Action release)
{
    const Table turning{.rotateMessage = Base::RotateMessage,
                        .rotateCursor = cursor,
                        .startRotate = &Base::StartRotate,
                        .press = &Base::ShowTarget,
                        .driveRotate = &Base::DriveRotate,
                        .keyRotate = &Base::KeyRotate,
                        .stopRotate = &Base::StopRotate,
                        .release = release};
    return WithFocus(WithTranslate(WithZoom(turning, nullptr)));
}

constexpr Table TargetOnly{.press = &Base::ShowTarget, .release = &Base::HideTarget};

// Puts the zoom actions into the rotation entries, so the gesture that would turn the viewpoint
// zooms instead. There is no key action, so keyRotate stays empty.
constexpr Table ZoomingInPlaceOfTurning{.rotateMessage = Base::ZoomMessage,
                                        .rotateCursor = Base::DriveCursor,
                                        .startRotate = &Base::StartAndDisplayTarget,
                                        .press = &Base::ShowTarget,
                                        .driveRotate = &Base::DriveZoom,
                                        .stopRotate = &Base::StopAndHideTarget,
                                        .release = &Base::HideTarget};

// Indexed directly by manipulation mode, so the rows must keep the order of the mode values.
// Unrestricted has no row; ApplyManipulationMode handles it through SetMode.
constexpr Table TablesByMode[] = {
    Turning(Base::SwivelCursor, &Base::HideTarget),
    Turning(Base::DriveCursor, &Base::HideTarget),
    Turning(Base::DriveCursor, nullptr),
    WithZoom(TargetOnly, &Base::StartAndDisplayTarget),
    WithTranslate(TargetOnly),
    WithFocus(WithTranslate(ZoomingInPlaceOfTurning)),
};

// Keeps only the direction of the mouse step: 3 pixels and 40 pixels both give +RotationStep, -5
// gives -RotationStep, and 0 gives no turn.
float StepFor(float pixels)
{
    if (pixels == 0)
        return 0;
    return pixels > 0 ? RotationStep : -RotationStep;
}

} // namespace

VEKSurfacicBasic3DViewpointEditor::VEKSurfacicBasic3DViewpointEditor(const VEKString& iName, VEK3DViewpoint& iViewpoint,
                                                                     int iMode)
    : VEKBasic3DViewpointEditor(iName, iViewpoint, ExamineMode)
{
    // The qualified call states what holds in a constructor anyway: an override in a class derived
    // from this one would not run yet.
    VEKSurfacicBasic3DViewpointEditor::ApplyManipulationMode(iMode);
}

void VEKSurfacicBasic3DViewpointEditor::Activate(const VEKViewerEvent& event)
{
    VEKBasic3DViewpointEditor::Activate(event);
    // Modes outside this range, and tables without translation such as the zoom-only row, keep the
    // cursor and message that the base has just set.
    if (_manipulationMode < TurnAboutUp || _manipulationMode > TranslateOnly || !_table.startTranslate)
        return;
    // With focus in the table the click hint takes the first place and the drag hint the second;
    // without it the drag hint moves up to the first.
    if (_table.focus) {
        SetCursor(_table.focusCursor);
        SetMessage(_table.focusMessage + ClickHint, _table.translateMessage + DragHint, 0, 0);
    } else {
        SetCursor(_table.translateCursor);
        SetMessage(_table.translateMessage + DragHint, 0, 0, 0);
    }
}

void VEKSurfacicBasic3DViewpointEditor::EndManipulate(const VEKViewerEvent& event)
{
    VEKBasic3DViewpointEditor::EndManipulate(event);
    // The base editor is free to change the table while a gesture lasts.
    ApplyManipulationMode(_manipulationMode);
}

void VEKSurfacicBasic3DViewpointEditor::DriveZoom(const VEKViewerEvent& event)
{
    // The exponential makes opposite steps cancel as factors. A scaled step of 0.5 gives 1.649 and
    // one of -0.5 gives 0.607, whose product is 1; at a focus distance of 100 the jumps are about
    // 64.9 and -39.3. No step gives factor 1 and a jump of zero.
    const float factor = std::exp(StepTo(event.position).y * _frontExpCoef);
    if (const VEK3DViewpoint* view = Get3DViewpoint())
        JumpAround({0, 0, view->GetFocusDistance() * (factor - 1)}, {});
}

void VEKSurfacicBasic3DViewpointEditor::MouseTranslate(const VEKViewerEvent& event)
{
    const VEKPixel step = StepTo(event.position);
    const VEK3DViewpoint* view = Get3DViewpoint();
    const VEKVizViewer* viewer = GetVizViewer();
    if (!view || !viewer)
        return;
    // Converts pixels to view units. With zoom 0.01 and a height of 800 the divisor is 8 and the
    // scale -2 / 8 = -0.25, so a step of (20, 20) at stretch 1 jumps by (-5, 5). A height or zoom
    // of zero would divide by zero, hence the test below.
    const float divisor = view->GetZoom() * static_cast<float>(viewer->GetGraphicSize().height);
    if (divisor != 0)
        Jump(VEKMathVectorf(step.x * view->GetStretch(), -step.y, 0) * (-2 / divisor), {});
}

void VEKSurfacicBasic3DViewpointEditor::StartRotate(const VEKViewerEvent& event)
{
    _lastPosition = event.position;
}

void VEKSurfacicBasic3DViewpointEditor::DriveRotate(const VEKViewerEvent& event)
{
    const VEKMathVectorf rotation = GetRotationFor(StepTo(event.position));
    // A drag across the watched axis gives a zero rotation, for instance a purely horizontal one
    // in TurnAboutRight. The jump is then skipped, but the viewer is still updated.
    if (rotation != VEKMathVectorf())
        JumpAround({}, rotation);
    UpdateViewer();
}

// Empty on purpose of the table entry: the last DriveRotate has already applied the whole turn,
// and the base's own end of rotation does not run.
void VEKSurfacicBasic3DViewpointEditor::StopRotate(const VEKViewerEvent&) {}

// The pointers are initialised before the range test, so an unknown mode is stored and leaves the
// table as InitActionPointers made it, with _rotationMode unchanged. A known mode then replaces
// the whole table.
void VEKSurfacicBasic3DViewpointEditor::ApplyManipulationMode(int mode)
{
    _manipulationMode = mode;
    InitActionPointers();
    if (mode < TurnAboutUp || mode > Unrestricted)
        return;
    _rotationMode = mode;
    if (mode == Unrestricted)
        SetMode(ExamineMode);
    else
        _table = TablesByMode[mode];
}

// Gives a rotation about one axis at most, taken from one component of the step: horizontal
// movement turns about up, vertical movement about right or in the screen plane.
VEKMathVectorf VEKSurfacicBasic3DViewpointEditor::GetRotationFor(const VEKPixel& step) const
{
    switch (_rotationMode) {
    case TurnAboutUp: return {0, StepFor(step.x), 0};
    case TurnAboutRight: return {StepFor(step.y), 0, 0};
    case TurnInScreenPlane: return {0, 0, StepFor(step.y)};
    default: return {};
    }
}
