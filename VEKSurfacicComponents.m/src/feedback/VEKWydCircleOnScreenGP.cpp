/*
 * Draws a circle of constant size that faces the viewer, with an optional text beside it.
 * ImmediateDraw first stores the horizontal direction and the stretch of the view, which
 * Unstretched, StrechCorrection and DrawText then read, so these depend on it having run for the
 * same view. StrechCorrection also leaves the corrected components in _textComponents, from which
 * the anchor of the text is chosen.
 */
#include <quorlith/feedback/VEKWydCircleOnScreenGP.h>

#include "ScreenSized.h"

#include <numbers>

namespace {

// The circle is a polygon with corners 24 degrees apart.
constexpr int SideCount = 15;
/// How far from the centre the text stands, in radii.
constexpr float TextDistance = 1.2F;

} // namespace

void VEKWydCircleOnScreenGP::AssociateText(const VEKUnicodeString& text, const VEKMathDirection& direction)
{
    _text = text;
    _textDirection = direction;
    // The screen direction takes precedence in DrawText, so it has to be cleared for the model
    // direction to count.
    _screenTextDirection.reset();
}

void VEKWydCircleOnScreenGP::AssociateText(const VEKUnicodeString& text, const VEKMathDirection2D& screenDirection)
{
    _text = text;
    _screenTextDirection = screenDirection;
}

VEKAnchorPoint VEKWydCircleOnScreenGP::ComputeTextPosition(double x, double y)
{
    return AnchorToward(x, y);
}

// Replaces the coordinates by their projection on the screen plane, with the up component divided
// by the stretch; the depth is lost.
void VEKWydCircleOnScreenGP::StrechCorrection(float& x, float& y, float& z, const VEKMathDirectionf& up)
{
    const VEKMathVectorf vector(x, y, z);
    _textComponents = {_horizontal.Dot(vector), up.Dot(vector) / _stretch};
    (up * _textComponents.y + _horizontal * _textComponents.x).GetCoord(x, y, z);
}

void VEKWydCircleOnScreenGP::ImmediateDraw(VEKRender& render, const VEKViewpoint* viewpoint, const VEKViewport*)
{
    const auto* view = VEKQuery<VEK3DViewpoint>(viewpoint);
    if (!view)
        return;
    const VEKMathDirectionf& up = view->GetUpDirection();
    _horizontal = view->GetSightDirection().Cross(up);
    _stretch = view->GetStretch();

    const VEKMathPointf center(_center);
    const float radius = render.GetMMFromModelRatio(center) * _radius;
    const VEKMathVectorf across = Unstretched(_horizontal * radius, up);
    const VEKMathVectorf upwards = Unstretched(up * radius, up);
    VEKMathPointf points[SideCount + 1];
    // One corner more than there are sides: the last, at 360 degrees, falls on the first and
    // closes the outline.
    for (int corner = 0; corner <= SideCount; ++corner) {
        const double angle = corner * 2 * std::numbers::pi / SideCount;
        points[corner] =
            center + across * static_cast<float>(std::cos(angle)) + upwards * static_cast<float>(std::sin(angle));
    }
    render.DrawPolyline(points);
    if (_text)
        DrawText(render, up, radius);
}

VEKMathVectorf VEKWydCircleOnScreenGP::Unstretched(VEKMathVectorf vector, const VEKMathDirectionf& up)
{
    if (_stretch != 1)
        StrechCorrection(vector.x, vector.y, vector.z, up);
    return vector;
}

void VEKWydCircleOnScreenGP::DrawText(VEKRender& render, const VEKMathDirectionf& up, float modelRadius)
{
    const VEKMathVectorf inModel(_textDirection);
    const VEKMathVector2Df direction = _screenTextDirection
                                           ? VEKMathVector2Df(static_cast<float>(_screenTextDirection->GetX()),
                                                              static_cast<float>(_screenTextDirection->GetY()))
                                           : VEKMathVector2Df(inModel.Dot(_horizontal), inModel.Dot(up));
    // A direction along the sight has no component on the screen. The text then goes above the
    // circle, and its anchor is chosen from a pair of zeros.
    const bool alongSight = direction == VEKMathVector2Df();
    const VEKMathVectorf toward = alongSight ? VEKMathVectorf(up) : _horizontal * direction.x + up * direction.y;

    // Set here because StrechCorrection does not run at a stretch of 1, and the components left by
    // the circle would otherwise choose the anchor.
    _textComponents = direction;
    // At 1.2 radii, a circle of 5 mm has its text 6 mm from the centre.
    const VEKMathVectorf offset = Unstretched(toward * (TextDistance * modelRadius), up);
    if (alongSight)
        _textComponents = {};
    render.DrawText(VEKMathPointf(_center) + offset, *_text, ComputeTextPosition(_textComponents.x, _textComponents.y),
                    0, !AreTagsTransparent());
}
