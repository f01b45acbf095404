/*
 * Draws a label whose arrow and leader keep their size on the screen: an open arrowhead with its
 * tip at the point, a bent leader, and the text at the leader's end. All of it is computed anew
 * for each viewpoint. Directions are first taken as the stretched view shows them and then
 * corrected by AntistretchVector, while lengths go from millimetres to model units at the point.
 */
#include <quorlith/feedback/VEKGuiTextSymbolGP.h>

#include "ScreenSized.h"

namespace {

/// The arrowhead is this many times longer than half its width; by default the leader is as many times longer again.
constexpr int Slenderness = 5;

} // namespace

VEKGuiTextSymbolGP::VEKGuiTextSymbolGP(const VEKMathPointf& point, const VEKMathDirectionf& direction, int leaderSize,
                                       int arrowSize)
    : _point(point), _direction(direction), _leaderSize(leaderSize), _arrowSize(arrowSize)
{}

// The third direction is ignored. The arrow size is an integer quotient: a leader of 12 gets an
// arrow of 2, one below 5 an arrow of 0.
VEKGuiTextSymbolGP::VEKGuiTextSymbolGP(const VEKMathPointf& point, const VEKMathDirectionf& direction,
                                       const VEKMathDirectionf&, int leaderSize)
    : VEKGuiTextSymbolGP(point, direction, leaderSize, leaderSize / Slenderness)
{}

void VEKGuiTextSymbolGP::ImmediateDraw(VEKRender& render, const VEKViewpoint* viewpoint, const VEKViewport*)
{
    const auto* view = VEKQuery<VEK3DViewpoint>(viewpoint);
    if (!view)
        return;
    const VEKMathDirectionf& sight = view->GetSightDirection();
    VEKMathVectorf along = AsSeenStretched(_direction, *view);
    VEKMathVectorf right = AsSeenStretched(sight.Cross(view->GetUpDirection()), *view);
    VEKMathVectorf side = along.Cross(sight);
    for (VEKMathVectorf* vector : {&along, &right, &side})
        AntistretchVector(*vector, view->GetStretch(), view->GetUpDirection(), view->GetRightDirection(), sight);

    const float millimetre = render.GetMMFromModelRatio(_point);
    const float head = static_cast<float>(_arrowSize) * millimetre;
    const float decal = static_cast<float>(_decal) * (_decalInMillimetres ? millimetre : 1);
    // With an arrow of 3, a leader of 6 and no decal, the head ends 3 mm from the point, the bend
    // lies at 6 mm and the text starts 3 mm to its side.
    const VEKMathPointf base = _point + along * head;
    const VEKMathVectorf barb = side * (head / Slenderness);
    const VEKMathPointf bend = _point + along * (static_cast<float>(_leaderSize) * millimetre + decal);
    const VEKMathPointf end = bend + right * (_reversed ? -head : head);

    const VEKMathPointf arrowhead[] = {_point, base + barb, base - barb, _point};
    const VEKMathPointf leader[] = {base, bend, end};
    render.DrawPolyline(arrowhead);
    render.DrawPolyline(leader);
    if (!_text.IsEmpty())
        render.DrawText(end, _text, _reversed ? VEKMiddleRight : VEKMiddleLeft, 0, false);
}

// Unlike OnScreen, this keeps the depth. The three directions must be perpendicular unit vectors,
// or their sum would not rebuild the vector.
void VEKGuiTextSymbolGP::AntistretchVector(VEKMathVectorf& vector, float stretch, const VEKMathDirectionf& up,
                                           const VEKMathDirectionf& right, const VEKMathDirectionf& sight)
{
    if (stretch != 1)
        vector = up * (vector.Dot(up) / stretch) + right * vector.Dot(right) + sight * vector.Dot(sight);
}
