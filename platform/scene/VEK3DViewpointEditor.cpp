/*
 * Moves a viewpoint by motions given in its own axes, pivoting on the eye or on the target. Both
 * ways share one rotation, which keeps the target in place. Without a viewpoint, neither does
 * anything.
 */
#include <scene/VEK3DViewpointEditor.h>

namespace {

VEKMathVectorf ToModel(const VEKMathVectorf& vector, const VEK3DViewpoint& view)
{
    return view.GetRightDirection() * vector.x + view.GetUpDirection() * vector.y - view.GetSightDirection() * vector.z;
}

void TurnAboutTarget(VEK3DViewpoint& view, const VEKMathVectorf& rotation)
{
    const float angle = rotation.Norm();
    // A zero vector has no direction to serve as the axis.
    if (angle == 0)
        return;
    const VEKMathDirectionf axis = ToModel(rotation, view);
    const auto turned = [&](const VEKMathVectorf& vector) {
        // The part along the axis stays, and the rest turns by the angle, in radians.
        const VEKMathVectorf along = axis * axis.Dot(vector);
        return along + (vector - along) * std::cos(angle) + axis.Cross(vector) * std::sin(angle);
    };
    view.SetDirections(turned(view.GetSightDirection()), turned(view.GetUpDirection()));
}

} // namespace

void VEK3DViewpointEditor::Jump(const VEKMathVectorf& translation, const VEKMathVectorf& rotation)
{
    VEK3DViewpoint* view = _viewpoint;
    if (!view)
        return;
    // Worked out before the turn, while the view's axes are still those of the translation.
    const VEKMathPointf eye = view->GetOrigin() + ToModel(translation, *view);
    TurnAboutTarget(*view, rotation);
    // The turn swung the eye around the target, so the target is moved to bring the eye back.
    view->SetTarget(eye + view->GetSightDirection() * view->GetFocusDistance());
}

void VEK3DViewpointEditor::JumpAround(const VEKMathVectorf& translation, const VEKMathVectorf& rotation)
{
    VEK3DViewpoint* view = _viewpoint;
    if (!view)
        return;
    view->SetTarget(view->GetTarget() + ToModel({translation.x, translation.y, 0}, *view));
    view->SetFocusDistance(view->GetFocusDistance() + translation.z);
    TurnAboutTarget(*view, rotation);
}
