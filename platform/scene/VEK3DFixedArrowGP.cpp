#include <scene/VEK3DFixedArrowGP.h>

#include <scene/VEKRender.h>

namespace {

constexpr float BarbSpread = 0.2F;

} // namespace

VEK3DFixedArrowGP::VEK3DFixedArrowGP(const VEKMathPointf& origin, const VEKMathDirectionf& direction, int length,
                                     int headLength, int baseGap)
    : _origin(origin), _direction(direction), _length(static_cast<float>(length)),
      _headLength(static_cast<float>(headLength)), _baseGap(static_cast<float>(baseGap))
{}

void VEK3DFixedArrowGP::ImmediateDraw(VEKRender& render, const VEKViewpoint*, const VEKViewport*)
{
    const VEK3DViewpoint& view = render.GetViewpoint();
    const VEKMathVectorf millimetre = _direction * render.GetMMFromModelRatio(_origin);
    const VEKMathPointf tip = _origin + millimetre * _length;
    const VEKMathPointf base = tip - millimetre * _headLength;
    const VEKMathVectorf barb = millimetre.Cross(view.GetSightDirection()) * (_headLength * BarbSpread);
    const VEKMathPointf outline[] = {_origin + millimetre * _baseGap, base, base + barb, tip, base - barb, base};
    render.DrawPolyline(outline);
    if (_text.IsEmpty())
        return;
    const bool pointsLeft = _direction.Dot(view.GetRightDirection()) < 0;
    render.DrawText(tip, _text, pointsLeft ? VEKBottomRight : VEKBottomLeft, 0, false);
}
