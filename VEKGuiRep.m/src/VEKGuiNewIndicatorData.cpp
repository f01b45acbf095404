/*
 * Lays out and draws a label made of a disc, a first section, a second section that can be
 * expanded, buttons and a leader arrow, one part for each call. Drawing the left inner part
 * computes the layout; the other parts draw from the directions, scales and stations it leaves in
 * the members, and fail while there is no layout. Stations are distances along the label's axis
 * from its origin, filled in from left to right, each building on earlier ones. Nothing is drawn
 * in a view that looks from elsewhere.
 */
#include "VEKGuiNewIndicatorData.h"

#include "Arc.h"
#include "LabelImages.h"

#include <foundation/VEKScopeExit.h>
#include <scene/VEK3DPlanarFaceGP.h>
#include <scene/VEK3DViewpoint.h>
#include <scene/VEKCharacterFont.h>
#include <scene/VEKPickingRender.h>
#include <scene/VEKViewer.h>
#include <shell/VEKFrmEditor.h>
#include <shell/VEKFrmLayout.h>

namespace {

// Lengths in pixels.
constexpr float Padding = 2;
constexpr float DiscMargin = 3;
// How far the rounded right end passes the last station. It must stay above zero, because
// CapDownTo divides by it.
constexpr float CapBulge = 3;
constexpr float TextGap = 6;
constexpr float LittleArrowPickMargin = 5;
constexpr float SameOriginReach = 10;

/// Lines are set a little closer than the font would have them.
constexpr float LineSpacing = 0.9F;
// For unit vectors this is a turn of about 18 degrees.
constexpr double SameDirectionCosine = 0.95;

/// One pair of buttons is drawn, whatever the number of features.
constexpr int FeatureWithButtons = 1;

/// Where a view is and how it is turned. The default stands in for the main view when there is no viewer.
struct Eye
{
    Eye() = default;
    explicit Eye(const VEK3DViewpoint& viewpoint, const VEKMathTransformation& placement = {})
        : origin(placement * VEKMathPoint(viewpoint.GetOrigin())),
          sight(placement * VEKMathVector(viewpoint.GetSightDirection())),
          up(placement * VEKMathVector(viewpoint.GetUpDirection())),
          right(placement * VEKMathVector(viewpoint.GetRightDirection()))
    {}

    // The smallest of the three cosines decides, so a roll about the line of sight counts as a
    // turn although the sight itself stays the same.
    bool IsTurnedFrom(const Eye& other) const
    {
        return std::min({sight.Dot(other.sight), up.Dot(other.up), right.Dot(other.right)}) < SameDirectionCosine;
    }

    VEKMathPoint origin;
    VEKMathVector sight{0, 0, 1};
    VEKMathVector up{0, 1, 0};
    VEKMathVector right{1, 0, 0};
};

void DrawFace(VEKRender& render, VEK3DPlanarFaceGP::Layout layout, std::vector<VEKMathPointf> points,
              const VEKMathVectorf& normal)
{
    render.DrawPlanarFace(VEK3DPlanarFaceGP(layout, std::move(points), normal));
}

} // namespace

void VEKGuiNewIndicatorData::Text::Set(const VEKUnicodeString& text)
{
    // An empty text leaves the former lines and their sizes in place.
    if (text.IsEmpty())
        return;
    lines = SplitLines(text);
    // The line with the most characters, the first one on a tie, is later measured on behalf of
    // them all.
    longestLine = std::ranges::max(lines, {}, &VEKUnicodeString::GetLengthInChar);
    pixelWidth = 0;
    pixelHeight = 0;
    changed = true;
}

// Runs once for each text that is set, because the exchange clears the flag. The height comes from
// the usual font, but the width is measured again in the font that fits the height divided by the
// stretch, the same division that ScaleText applies to the line height.
void VEKGuiNewIndicatorData::Text::MeasureIfChanged(const VEKCharacterFont& font, float stretch)
{
    if (!std::exchange(changed, false) || longestLine.IsEmpty())
        return;
    const VEKTextSize usual = font.GetStringSize(longestLine);
    pixelHeight = static_cast<float>(usual.height) * LineSpacing;
    pixelDescent = static_cast<float>(usual.descent) * LineSpacing;
    pixelWidth = static_cast<float>(font.GetStringSize(longestLine, font.GetFontIndex(pixelHeight / stretch)).width);
}

VEKGuiNewIndicatorData::VEKGuiNewIndicatorData()
{
    LabelImages::Load();
}

void VEKGuiNewIndicatorData::SetButtons(bool remove, bool replace)
{
    _remove.enabled = remove;
    _replace.enabled = replace;
}

void VEKGuiNewIndicatorData::SetButtonHighlight(bool remove, bool replace)
{
    _remove.highlighted = remove;
    _replace.highlighted = replace;
}

HRESULT VEKGuiNewIndicatorData::ComputeLayout(const VEKRender& render, const VEKViewpoint* viewpoint)
{
    const auto* view = VEKQuery<VEK3DViewpoint>(viewpoint);
    const VEKCharacterFont* font = render.GetCharacterFont();
    if (!view || !font)
        return E_FAIL;

    _sight = view->GetSightDirection();
    _up = view->GetUpDirection();
    _right = view->GetRightDirection();
    _seenFromElsewhere = IsSeenFromElsewhere(*view);
    // This is no error: the directions are renewed, while the sizes and stations stay those of the
    // last layout, and the drawing methods check the flag themselves.
    if (_seenFromElsewhere)
        return S_OK;

    _millimetre = render.GetMMFromModelRatio(_anchor);
    _pixel = render.GetPixelFromModelRatio(_anchor);
    _stretch = view->GetStretch();
    // The order matters. The origin needs the new millimetre, and the second section begins where
    // the first ends and may borrow its line height.
    PlaceOrigin();
    LayOutFirstSection(*font);
    if (!_second.lines.IsEmpty())
        LayOutSecondSection(*font);
    _laidOut = true;
    return S_OK;
}

bool VEKGuiNewIndicatorData::IsSeenFromElsewhere(const VEK3DViewpoint& viewpoint) const
{
    const VEKViewer* viewer = VEKFrmLayout::FindCurrentViewer();
    const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    const Eye main = viewer ? Eye(viewer->GetMain3DViewpoint()) : Eye();
    // With an editor, its transformation is applied to the viewpoint before it is compared with
    // the main one.
    const Eye seen = editor ? Eye(viewpoint, editor->GetTransformation()) : Eye(viewpoint);
    // Both conditions must hold: a view that is turned but shares the main view's origin, to
    // within the reach, still shows the label.
    return seen.IsTurnedFrom(main) && seen.origin.DistanceTo(main.origin) > SameOriginReach * _pixel;
}

void VEKGuiNewIndicatorData::PlaceOrigin()
{
    // The exchange empties the drag, so the next layout does not add it again. At 0.5 model units
    // to the millimetre, a drag of 4 units to the right adds 8 to the offset.
    if (const auto drag = std::exchange(_drag, std::nullopt)) {
        _offset.x += drag->Dot(_right) / _millimetre;
        _offset.y += drag->Dot(_up) / _millimetre;
    }
    _origin = _anchor + (_right * _offset.x + _up * _offset.y) * _millimetre;
}

void VEKGuiNewIndicatorData::ScaleText(Text& text, const VEKCharacterFont& font, float heightWithoutText) const
{
    text.MeasureIfChanged(font, _stretch);
    // A text without a measured height takes the substitute, so a label with just an icon still
    // gets a disc of a fitting size. A height of 20 pixels, at 0.1 units to the pixel and a
    // stretch of 2, becomes 1 unit.
    text.lineHeight = text.pixelHeight > 0 ? text.pixelHeight * _pixel / _stretch : heightWithoutText;
    text.descent = text.pixelDescent * _pixel / _stretch;
}

void VEKGuiNewIndicatorData::LayOutFirstSection(const VEKCharacterFont& font)
{
    ScaleText(_first, font, std::max(_icon.width, _icon.height) * _millimetre);
    _height = Padding * _pixel + _first.lineHeight / 2;
    _discRadius = DiscMargin * _pixel + _height;
    // The first line is centred on the axis, so only the further lines add their full height:
    // three lines of 20 with a height of 12 reach 52 below it.
    _firstDepth = (_first.LineCount() - 1) * _first.lineHeight + _height;
    _secondDepth = _firstDepth;

    // The junction is where the section's upper edge cuts the right side of the disc. With a pixel
    // of 1 and a line height of 20, the height is 12 and the radius 15, so it lies at 15 + 9 = 24,
    // short of the disc's end at 30. The disc margin keeps the radius above the height, and so the
    // root real.
    _x[Junction] = _discRadius + std::sqrt(_discRadius * _discRadius - _height * _height);
    _x[DiscEnd] = 2 * _discRadius;
    _x[FirstTextStart] = _x[DiscEnd] + TextGap * _pixel;
    _x[FirstTextEnd] = _x[FirstTextStart] + _first.pixelWidth * _pixel;
    // The later stations fall on the same spot, so without a second section the label ends here.
    SetStationsFrom(FirstBoxEnd, _x[FirstTextEnd] + TextGap * _pixel);
}

void VEKGuiNewIndicatorData::LayOutSecondSection(const VEKCharacterFont& font)
{
    const LabelImages& images = LabelImages::Get();
    const VEKPixelImage* littleArrow = (_littleArrowLeft ? images.leftArrow : images.rightArrow).image.Get();
    // The tinted copy was made from the former image, so it is dropped when the arrow turns round.
    if (std::exchange(_littleArrow, littleArrow) != littleArrow)
        _tintedArrow = nullptr;
    // The left arrow's width serves both directions, so turning the arrow does not shift the
    // stations after it.
    _x[LittleArrowEnd] = _x[FirstBoxEnd] + images.leftArrow.width * _millimetre;
    SetStationsFrom(SecondTextStart, _x[LittleArrowEnd] + TextGap * _pixel);
    // A collapsed label ends one gap beyond the little arrow, and keeps the first section's depth
    // for both.
    if (!_expanded)
        return;

    ScaleText(_second, font, _first.lineHeight);
    _height = std::max(Padding * _pixel + _second.lineHeight / 2, _height);
    // Half of the first line lies above the axis. Two lines of 20 with a pixel of 1 reach 1.5 * 20
    // + 2 = 32 below it.
    _secondDepth = (_second.LineCount() - 0.5F) * _second.lineHeight + Padding * _pixel;

    _x[SecondTextEnd] = _x[SecondTextStart] + _second.pixelWidth * _pixel;
    SetStationsFrom(SecondBoxEnd, _x[SecondTextEnd] + TextGap * _pixel);
    if (_remove.enabled)
        SetStationsFrom(RemoveEnd, _x[SecondBoxEnd] + images.remove.width * _millimetre);
    // The replace button starts at the end of the remove button, or at the end of the second box
    // when that button is disabled, so no gap is left between them.
    if (_replace.enabled) {
        _x[ReplaceEnd] = _x[ReplaceStart] + images.replace.width * _millimetre;
        _x[LabelEnd] = _x[ReplaceEnd] + Padding * _pixel;
    }
}

// Filling to the end gives absent parts a width of zero and keeps the label's end right, whichever
// part comes last. Callers must therefore go from left to right, or they overwrite stations
// already set.
void VEKGuiNewIndicatorData::SetStationsFrom(Station first, float abscissa)
{
    std::fill(_x.begin() + first, _x.end(), abscissa);
}

HRESULT VEKGuiNewIndicatorData::DrawPart(VEKRender& render, const VEKViewpoint* viewpoint, int part, int removeIndex,
                                         int replaceIndex)
{
    const int mode = render.GetDrawingMode();
    // Puts the drawing mode back on every way out, the failing ones included.
    const VEKScopeExit restoreMode([&] { render.SetDrawingMode(mode); });
    render.SetDrawingMode(VEKRender::Flat);

    if (part != LeftInner)
        return _laidOut && !_seenFromElsewhere ? DrawLaidOutPart(render, part, removeIndex, replaceIndex) : E_FAIL;

    // When this fails but an earlier layout exists, the part is still drawn from that one and the
    // failure is passed on.
    const HRESULT result = ComputeLayout(render, viewpoint);
    if (!_laidOut)
        return E_FAIL;
    if (!_seenFromElsewhere)
        DrawLeftInner(render);
    return result;
}

HRESULT VEKGuiNewIndicatorData::DrawLaidOutPart(VEKRender& render, int part, int removeIndex, int replaceIndex)
{
    const LabelImages& images = LabelImages::Get();
    switch (part) {
    case Arrow: DrawArrow(render); return S_OK;
    case RightInner: DrawRightInner(render); return S_OK;
    case FirstText: DrawIconAndFirstText(render); return S_OK;
    case SecondText: DrawSecondText(render); return S_OK;
    case Outline: DrawOutline(render); return S_OK;
    case LittleArrow: DrawLittleArrow(render); return S_OK;
    case RemoveButton:
        return DrawButton(render, _remove, removeIndex, _remove.highlighted ? images.highlightedRemove : images.remove,
                          SecondBoxEnd);
    case ReplaceButton:
        return DrawButton(render, _replace, replaceIndex,
                          _replace.highlighted ? images.highlightedReplace : images.replace, ReplaceStart);
    // Other part numbers count lines of the second section from one: FeatureName + 3 stands for
    // the third line.
    default: return DrawFeatureName(render, part - FeatureName);
    }
}

void VEKGuiNewIndicatorData::DrawLeftInner(VEKRender& render) const
{
    // The angle from the disc's middle to the corner where it meets the box: with a height of 12
    // and a radius of 15, atan2(12, 9) is about 53 degrees.
    const float junctionAngle = std::atan2(_height, _x[Junction] - _discRadius);
    DrawSector(render, At(_discRadius, 0), At(_x[Junction], 0), _discRadius, junctionAngle, -junctionAngle);
    // Collapsed, the left part runs to the label's end and closes it with the cap. Expanded, it
    // stops after the little arrow and DrawRightInner does the rest.
    if (!_first.lines.IsEmpty())
        DrawBox(render, _x[Junction], _x[_expanded ? LittleArrowEnd : LabelEnd], _firstDepth);
    if (!_expanded)
        DrawCap(render, _firstDepth);
}

void VEKGuiNewIndicatorData::DrawRightInner(VEKRender& render) const
{
    if (!_expanded)
        return;
    if (!_second.lines.IsEmpty())
        DrawBox(render, _x[LittleArrowEnd], _x[LabelEnd], _secondDepth);
    DrawCap(render, _secondDepth);
}

void VEKGuiNewIndicatorData::DrawIconAndFirstText(VEKRender& render) const
{
    if (_icon.image)
        render.DrawImage(At(_discRadius, 0), *_icon.image);
    for (int position = 1; position <= _first.lines.Size(); ++position)
        DrawLine(render, _first, position, FirstTextStart, _first);
}

void VEKGuiNewIndicatorData::DrawSecondText(VEKRender& render) const
{
    if (!_expanded)
        return;
    for (int position = 1; position <= _second.lines.Size(); ++position)
        DrawLine(render, _second, position, SecondTextStart, _first);
}

// An existing line of a collapsed label succeeds without being drawn; a position that has no line
// fails.
HRESULT VEKGuiNewIndicatorData::DrawFeatureName(VEKRender& render, int position) const
{
    if (!_second.lines.HasPosition(position))
        return E_FAIL;
    if (_expanded)
        DrawLine(render, _second, position, SecondTextStart, _second);
    return S_OK;
}

void VEKGuiNewIndicatorData::DrawOutline(VEKRender& render) const
{
    if (!_outerShown)
        return;
    render.DrawPolyline(Arc{At(_discRadius, 0), _right, _up, _discRadius}.ArcPoints(0, Arc::FullTurn));
    if (_first.lines.IsEmpty())
        return;

    // The outline rounds the right end on the circle of the cap, whose middle lies below the axis as soon as the label
    // reaches further down than up.
    const Cap cap = CapDownTo(_secondDepth);
    const Arc arc{cap.center, _right, _up, cap.radius};
    // The whole angle of the cap. At a half angle of 60 degrees the five points lie at 40, 20, 0,
    // -20 and -40 degrees, evenly spaced between the corners at 60 and -60.
    const double opening = 2 * std::min(cap.halfAngle, Arc::FullTurn / 2 - cap.halfAngle);
    // Runs from the upper junction round the right end to the lower one; the disc's circle closes
    // the left. The step at the little arrow's end vanishes when both sections are equally deep,
    // as in a collapsed label.
    const std::array outline{At(_x[Junction], _height),
                             At(_x[LabelEnd], _height),
                             arc.PointAt(opening / 3),
                             arc.PointAt(opening / 6),
                             arc.PointAt(0),
                             arc.PointAt(-opening / 6),
                             arc.PointAt(-opening / 3),
                             At(_x[LabelEnd], -_secondDepth),
                             At(_x[LittleArrowEnd], -_secondDepth),
                             At(_x[LittleArrowEnd], -_firstDepth),
                             At(_x[Junction], -_firstDepth),
                             At(_x[Junction], -_height)};
    render.DrawPolyline(outline);
}

void VEKGuiNewIndicatorData::DrawLittleArrow(VEKRender& render)
{
    if (!_littleArrow)
        return;
    const VEKColor color = render.GetCurrentAttribute().GetColorRGBA();
    // The copy takes the colour, so the image held by LabelImages keeps its ink. It is made again
    // when the colour changes or a new layout has dropped it.
    if (!_tintedArrow || color != _tint) {
        _tint = color;
        _tintedArrow = _littleArrow->CreateCopy();
        _tintedArrow->ReplaceColor(LabelImages::ArrowInk, color);
    }
    render.DrawImage(MiddleAfter(FirstBoxEnd), *_tintedArrow);

    // The image alone would be a small target.
    if (VEKQuery<VEKPickingRender>(&render)) {
        // While picking, a box as high as the first section and 5 pixels wider on either side is
        // drawn as well.
        const float margin = LittleArrowPickMargin * _pixel;
        DrawBox(render, _x[FirstBoxEnd] - margin, _x[LittleArrowEnd] + margin, _firstDepth);
    }
}

// Fails for a disabled button and for an index other than the one feature that has buttons. In a
// collapsed label it succeeds without drawing.
HRESULT VEKGuiNewIndicatorData::DrawButton(VEKRender& render, const Button& button, int index, const ScreenIcon& icon,
                                           Station start) const
{
    if (!button.enabled || index != FeatureWithButtons)
        return E_FAIL;
    if (_expanded && icon.image)
        render.DrawImage(MiddleAfter(start), *icon.image);
    return S_OK;
}

void VEKGuiNewIndicatorData::DrawArrow(VEKRender& render) const
{
    const std::optional<Attachment> start = ChooseArrowSide();
    if (!start)
        return;
    const VEKMathPointf bend = LeaderArrow::Bend(start->point, start->outward, _anchor, _millimetre);
    const VEKMathDirectionf along(_anchor - bend);
    const VEKMathVectorf barb = VEKMathDirectionf(along ^ _sight) * (LeaderArrow::HeadHalfWidth * _millimetre);
    const VEKMathPointf headBase = _anchor - along * (LeaderArrow::HeadLength * _millimetre);
    // The line stops at the base of the head, and the filled triangle covers the rest of the way
    // to the anchor.
    render.DrawPolyline(std::array{start->point, bend, headBase});
    DrawFace(render, VEK3DPlanarFaceGP::Layout::Triangles, {_anchor, headBase - barb, headBase + barb}, _sight);
}

void VEKGuiNewIndicatorData::DrawLine(VEKRender& render, const Text& text, int position, Station start,
                                      const Text& alignedWith) const
{
    // The other text sets the starting height and the drawn text its own spacing. With a pixel of
    // 1, a descent of 4 and lines of 20 in both, the top is 2 + 4 + 10 = 16, and the first two
    // lines are drawn at -4 and -24.
    const float top = Padding * _pixel + alignedWith.descent + alignedWith.lineHeight / 2;
    render.DrawText(At(_x[start], top - static_cast<float>(position) * text.lineHeight), text.lines[position],
                    VEKMiddleLeft, text.lineHeight, false);
}

void VEKGuiNewIndicatorData::DrawBox(VEKRender& render, float left, float right, float depth) const
{
    // A strip needs its corners alternating between upper and lower edge; listed in order round
    // the box, they would not fill it.
    DrawFace(render, VEK3DPlanarFaceGP::Layout::Strip,
             {At(left, _height), At(left, -depth), At(right, _height), At(right, -depth)}, _sight);
}

void VEKGuiNewIndicatorData::DrawCap(VEKRender& render, float depth) const
{
    const Cap cap = CapDownTo(depth);
    DrawSector(render, cap.center, cap.apex, cap.radius, -cap.halfAngle, cap.halfAngle);
}

void VEKGuiNewIndicatorData::DrawSector(VEKRender& render, const VEKMathPointf& center, const VEKMathPointf& apex,
                                        float radius, float from, float to) const
{
    DrawFace(render, VEK3DPlanarFaceGP::Layout::Fan, Arc{center, _right, _up, radius}.FanPoints(apex, from, to),
             VEKMathDirectionf(_right ^ _up));
}

// Relies on the order of the stations: the one after the start must be the end of the same part.
VEKMathPointf VEKGuiNewIndicatorData::MiddleAfter(Station start) const
{
    return At((_x[start] + _x[start + 1]) / 2, 0);
}

float VEKGuiNewIndicatorData::Bulge() const
{
    return CapBulge * _pixel;
}

// The circle through both right-hand corners that passes the end of the label by the bulge.
VEKGuiNewIndicatorData::Cap VEKGuiNewIndicatorData::CapDownTo(float depth) const
{
    const float bulge = Bulge();
    const float halfChord = (_height + depth) / 2;
    // Follows from Pythagoras, as the radius is the set-back plus the bulge. A half chord of 12
    // and a bulge of 3 give 15 * 9 / 6 = 22.5 and a radius of 25.5, and 22.5 and 12 squared add up
    // to 25.5 squared.
    const float setBack = (bulge + halfChord) * (halfChord - bulge) / (2 * bulge);
    const float middle = _height - halfChord;
    return {At(_x[LabelEnd] - setBack, middle), At(_x[LabelEnd], middle), setBack + bulge,
            std::atan2(halfChord, setBack)};
}

// The first side of the label that the anchor lies beyond; none when it lies inside.
std::optional<VEKGuiNewIndicatorData::Attachment> VEKGuiNewIndicatorData::ChooseArrowSide() const
{
    const float middle = _x[SecondTextStart] / 2;
    // The order decides at the corners: an anchor that is both left of the label and above it gets
    // its arrow from the left. The right-hand start is moved out by the bulge to clear the rounded
    // end.
    const Attachment sides[] = {{_origin, -_right},
                                {At(_x[LabelEnd] + Bulge(), 0), _right},
                                {At(middle, _height), _up},
                                {At(middle, -_firstDepth), -_up}};
    for (const Attachment& side : sides)
        if ((_anchor - side.point).Dot(side.outward) > 0)
            return side;
    return std::nullopt;
}
