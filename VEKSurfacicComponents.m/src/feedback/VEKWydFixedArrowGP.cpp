/*
 * Draws an arrow of constant size on the screen, or a marker in its place, with an optional text.
 * ImmediateDraw first stores the direction's screen components for the text's anchor, then has
 * LayOut compute the points in model units, and the drawing steps share that result. Text, filled
 * head and picking area are added after the outline or marker, each on its own condition. Sizes
 * are in millimetres and are converted at the origin at every drawing, so they hold at any zoom.
 */
#include <quorlith/feedback/VEKWydFixedArrowGP.h>

#include "ScreenSized.h"

#include <quorlith/feedback/VEKWyd3DLineGP.h>
#include <quorlith/feedback/VEKWydCircleOnScreenGP.h>
#include <scene/VEK3DMarkerGP.h>
#include <scene/VEK3DPlanarFaceGP.h>
#include <scene/VEKPickingRender.h>

namespace {

/// A barb stands this fraction of the head's length off the axis, and the text three times as far.
constexpr float HeadSlenderness = 5;
constexpr float TextGapInBarbs = 3;

// The marker styles, in millimetres but for the distance, which is in head lengths.
constexpr float MarkerRadius = 1.7F;
constexpr float MarkerLineLength = 5;
constexpr float MarkerDistance = 1.25F;
constexpr unsigned MarkerThickness = 2;

void DrawTriangle(VEKRender& render, const VEKMathPointf& a, const VEKMathPointf& b, const VEKMathPointf& c,
                  const VEK3DViewpoint& view)
{
    render.DrawPlanarFace({VEK3DPlanarFaceGP::Layout::Triangles, {a, b, c}, view.GetSightDirection()});
}

} // namespace

/// The arrow as one drawing sees it, in model units.
struct VEKWydFixedArrowGP::Layout
{
    VEKMathVectorf along;
    VEKMathVectorf side;
    float tipDistance;
    float headLength;
    // Kept beside the corrected tail because DrawPickSquare corrects its corners itself, and a
    // corrected start would be corrected twice.
    VEKMathPointf uncorrectedTail{};
    VEKMathPointf tail{};
    VEKMathPointf base{};
    VEKMathPointf firstBarb{};
    VEKMathPointf tip{};
    VEKMathPointf secondBarb{};
};

VEKWydFixedArrowGP::VEKWydFixedArrowGP(const VEKMathPointf& origin, const VEKMathDirectionf& direction, int tipDistance,
                                       int headLength, int shaftLength, int stretchAnchor, int directionCorrection,
                                       int style)
    : _origin(origin), _direction(direction), _tipDistance(tipDistance), _headLength(headLength),
      _shaftLength(shaftLength), _stretchAboutOrigin(stretchAnchor != 0), _correctDirection(directionCorrection != 0),
      _style(style)
{}

// The background asked for here is drawn only if the user's setting does not make tags
// transparent.
void VEKWydFixedArrowGP::AssociateText(const VEKUnicodeString& text, int background)
{
    _text = text;
    _textBackground = background != 0;
}

VEKAnchorPoint VEKWydFixedArrowGP::ComputeTextPosition() const
{
    return AnchorToward(_anchorComponents.x, _anchorComponents.y);
}

void VEKWydFixedArrowGP::ImmediateDraw(VEKRender& render, const VEKViewpoint* viewpoint, const VEKViewport*)
{
    const auto* view = VEKQuery<VEK3DViewpoint>(viewpoint);
    if (!view)
        return;
    _anchorComponents = {_direction.Dot(view->GetRightDirection()), _direction.Dot(view->GetUpDirection())};
    const Layout arrow = LayOut(render, *view);

    // The test relies on the marker styles being consecutive in the enumeration: a style inserted
    // between these two would be drawn as a marker.
    if (_style >= CrossMarker && _style <= ThickDotMarker) {
        DrawMarkers(render, *view, arrow);
    } else {
        // The path runs up the shaft, round the head and back to the base, so one polyline draws
        // the whole arrow.
        const VEKMathPointf outline[] = {arrow.tail, arrow.base,       arrow.firstBarb,
                                         arrow.tip,  arrow.secondBarb, arrow.base};
        render.DrawPolyline(outline);
    }
    if (_text) {
        // Beside the base of the head, at three times the barb: a head of 5 mm has barbs of 1 mm
        // and its text 3 mm off the axis.
        const VEKMathPointf point = arrow.base + arrow.side * (TextGapInBarbs * arrow.headLength / HeadSlenderness);
        render.DrawText(point, *_text, ComputeTextPosition(), 0, !AreTagsTransparent() && _textBackground);
    }
    if (_style == FilledHead)
        DrawTriangle(render, arrow.firstBarb, arrow.tip, arrow.secondBarb, *view);
    // Drawn for picking alone, so the area that catches the pointer grows without anything showing
    // on the screen.
    if (_extendedArea && render.IsAKindOf(VEKPickingRender::MetaObject()))
        DrawPickSquare(render, *view, arrow);
}

VEKWydFixedArrowGP::Layout VEKWydFixedArrowGP::LayOut(const VEKRender& render, const VEK3DViewpoint& view) const
{
    const float millimetre = render.GetMMFromModelRatio(_origin);
    const float head = static_cast<float>(_headLength) * millimetre;
    const float shaft = static_cast<float>(_shaftLength) * millimetre;
    const VEKMathVectorf along = _correctDirection ? AsSeenStretched(_direction, view) : VEKMathVectorf(_direction);
    Layout arrow{along, along.Cross(view.GetSightDirection()), static_cast<float>(_tipDistance) * millimetre, head};

    const VEKMathVectorf forward = _reversed ? -along : along;
    // With a tip distance of 20, a head of 5 and a shaft of 10, the tip lies at 20 mm along the
    // direction, the base at 15 and the tail at 5. Reversed, the tip is on the origin, the base at
    // 5 and the tail at 15, so the tip distance no longer places the arrow.
    const VEKMathPointf tip = _reversed ? _origin : _origin + along * arrow.tipDistance;
    const VEKMathPointf base = tip - forward * head;
    const VEKMathVectorf barb = arrow.side * (head / HeadSlenderness);
    arrow.uncorrectedTail = base - forward * shaft;

    // The point that the correction leaves in place: either the origin or the tail.
    const VEKMathPointf fixed = _stretchAboutOrigin ? _origin : arrow.uncorrectedTail;
    const auto corrected = [&](const VEKMathPointf& point) {
        // OnScreen flattens the offset onto the screen, so with a stretch other than 1 the points
        // lose their depth relative to the fixed one. Without a stretch they are left as they are.
        return view.GetStretch() == 1 ? point : fixed + OnScreen(point - fixed, view);
    };
    arrow.tail = corrected(arrow.uncorrectedTail);
    arrow.base = corrected(base);
    arrow.firstBarb = corrected(base + barb);
    arrow.tip = corrected(tip);
    arrow.secondBarb = corrected(base - barb);
    return arrow;
}

// These styles are placed from the model's origin, in the direction of the tip, wherever the arrow itself stands.
void VEKWydFixedArrowGP::DrawMarkers(VEKRender& render, const VEK3DViewpoint& view, const Layout& layout) const
{
    // Starts from a copy of the current attributes, so the marker keeps the arrow's colour and
    // only the thickness may differ.
    VEKGraphicAttributeSet attributes = render.GetCurrentAttribute();
    if (_style == ThickCrossMarker || _style == ThickDotMarker)
        attributes.SetThickness(MarkerThickness);
    if (!render.SetGraphicAttribute(attributes))
        return;

    const VEKMathDirection toTip(layout.tip);
    const VEKMathPoint center(toTip * (MarkerDistance * layout.headLength));
    VEKWydCircleOnScreenGP circle(center, MarkerRadius);
    // The stretch shortens the line: 5 - 1.7 gives 3.3 mm at a stretch of 1, and 1.6 mm at 2.
    VEKWyd3DLineGP line({}, toTip, MarkerLineLength - MarkerRadius * view.GetStretch());
    const bool isCross = _style == CrossMarker || _style == ThickCrossMarker;
    render.DrawDynamicGP(circle);
    render.DrawDynamicGP(line);
    render.DrawMarker({VEKMathPointf(center), isCross ? VEK3DMarkerGP::Cross : VEK3DMarkerGP::Dot});
}

// The square's side is the tip distance, not the arrow's length. It starts at the tail, lies
// centred across the axis and extends along the direction even when the arrow is reversed.
void VEKWydFixedArrowGP::DrawPickSquare(VEKRender& render, const VEK3DViewpoint& view, const Layout& layout)
{
    const VEKMathVectorf width = layout.side * layout.tipDistance;
    const VEKMathVectorf length = layout.along * layout.tipDistance;
    const VEKMathPointf start = layout.uncorrectedTail - width / 2;
    const auto corner = [&](const VEKMathPointf& point) {
        return view.GetStretch() == 1 ? point : VEKMathPointf(OnScreen(VEKMathVectorf(point), view));
    };
    // The two triangles share the diagonal from the start to the opposite corner and together fill
    // the square.
    DrawTriangle(render, corner(start), corner(start + width), corner(start + width + length), view);
    DrawTriangle(render, corner(start), corner(start + length), corner(start + width + length), view);
}
