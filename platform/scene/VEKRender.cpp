/*
 * Walks a tree of representations and works out, for each primitive, the attributes, highlight and
 * viewpoint in force when it is drawn. A representation first merges its own settings into the
 * state handed down, then draws its children or primitives, which call back into the pass. The
 * state is restored on the way out, so siblings do not affect one another. Colours, boxes and
 * depths are computed from that state, and so hold for the shape being drawn at that moment.
 */
#include <scene/VEKRender.h>

#include <foundation/VEKScopeExit.h>
#include <scene/VEK3DGeomRep.h>
#include <scene/VEKDynamicGP.h>
#include <scene/VEKPixelImage.h>
#include <scene/VEKVizViewer.h>

namespace {

constexpr std::uint8_t Opaque = 255;
constexpr std::uint8_t HalfTransparent = 128;
constexpr int AnchorsInARow = 3;
constexpr std::size_t UsualDepth = 16;

/// Copies the attributes that the inheritance mode names.
void Impose(const VEKGraphicAttributeSet& from, unsigned mode, VEKGraphicAttributeSet& onto)
{
    if (mode & VEKRep::InheritColor) {
        onto.SetColor(from.GetColor());
        onto.SetColorRGBA(from.GetColorRGBA());
        onto.SetTransparentMode(from.GetTransparentMode());
    }
    if (mode & VEKRep::InheritThickness)
        onto.SetThickness(from.GetThickness());
    if (mode & VEKRep::InheritLineType)
        onto.SetLineType(from.GetLineType());
    // Not tied to a mode: once a representation is unpickable, what lies below it is too, and
    // nothing here sets it back.
    if (from.GetPickMode() == VEKRep::Unpickable)
        onto.SetPickMode(VEKRep::Unpickable);
}

} // namespace

VEKRender::VEKRender(const VEKVizViewer& viewer) : VEKRender(viewer.GetMain3DViewpoint(), viewer.GetGraphicSize())
{
    _colors = viewer.GetVEKColormap();
    _font = viewer.GetCharacterFont();
}

VEKRender::VEKRender(const VEK3DViewpoint& viewpoint, const VEKViewport& viewport)
    : _viewpoint(viewpoint), _viewport(viewport), _font(VEKMake<VEKCharacterFont>())
{
    _reps.reserve(UsualDepth);
}

void VEKRender::DrawLines(std::span<const VEKMathPointf> points)
{
    for (; points.size() >= 2; points = points.subspan(2))
        DrawPolyline(points.first(2));
}

void VEKRender::DrawDynamicGP(VEKDynamicGP& primitive)
{
    primitive.ImmediateDraw(*this, _state.viewpoint, &_viewport);
}

float VEKRender::GetMMFromModelRatio(const VEKMathPointf& point) const
{
    return GetPixelFromModelRatio(point) / VEKViewport::MMPerPixel;
}

// The projection is parallel, so the ratio is the same at every point.
float VEKRender::GetPixelFromModelRatio(const VEKMathPointf&) const
{
    return GetViewpoint().GetUnitsPerPixel(_viewport);
}

bool VEKRender::SetGraphicAttribute(const VEKGraphicAttributeSet& attributes)
{
    _attributes = attributes;
    Impose(_state.imposed, _state.inheritance, _attributes);
    return true;
}

void VEKRender::DrawRep(VEKRep& rep)
{
    if (rep.IsHidden())
        return;
    _reps.push_back(&rep);
    // Takes its copy of the state before Inherit changes it, and runs even if drawing throws.
    const VEKScopeExit restore([this, outer = _state] {
        _state = outer;
        _reps.pop_back();
    });
    Inherit(rep);
    rep.Draw(*this);
}

void VEKRender::DrawChildren(std::span<const VEKRef<VEKRep>> children, const VEKMathTransformation* placement)
{
    if (!placement || placement->IsIdentity()) {
        for (const VEKRef<VEKRep>& child : children)
            DrawRep(*child);
        return;
    }
    VEK3DViewpoint local = GetViewpoint();
    // The viewpoint moves the opposite way in place of the children's points, which therefore stay
    // in their own coordinates.
    local.Transform(placement->Inverse());
    // The inner placement applies first: with shifts of 10 outside and 5 inside, a point at 1 goes
    // to 6 and then to 16.
    const VEKMathTransformation toModel = _state.placement ? *_state.placement * *placement : *placement;
    // Declared after the two locals, so that the state stops pointing at them before they are
    // destroyed.
    const VEKScopeExit restore([this, outer = _state] { _state = outer; });
    _state.viewpoint = &local;
    _state.placement = &toModel;
    DrawChildren(children, nullptr);
}

void VEKRender::DrawPrimitive(VEKGraphicPrimitive& primitive, const VEKGraphicAttributeSet& attributes, int index)
{
    if (!SetGraphicAttribute(attributes))
        return;
    _primitiveIndex = index;
    const VEKScopeExit restore([this, outer = _state.highlight] { _state.highlight = outer; });
    // An element asked for by its model takes the place of a highlight inherited from above, for
    // this primitive alone.
    if (!_highlights.empty() && !_reps.empty()) {
        if (const auto* body = VEKQuery<VEK3DGeomRep>(_reps.back()))
            HighlightIfAsked(body->GetElement(index));
    }
    primitive.Draw(*this);
}

VEKMathPointf VEKRender::ToModel(const VEKMathPointf& point) const
{
    return _state.placement ? VEKMathPointf(*_state.placement * VEKMathPoint(point)) : point;
}

float VEKRender::GetDepth(const VEKMathPointf& point) const
{
    // Model units over units per pixel: 30 units deep at 0.5 units per pixel gives 60.
    return GetViewpoint().GetDepth(point) / GetPixelFromModelRatio(point);
}

VEKPixelBox VEKRender::GetTextBox(const VEKMathPointf& point, const VEKUnicodeString& text, VEKAnchorPoint anchor,
                                  float height) const
{
    VEKPixelBox box{ToPixel(point)};
    if (!_font)
        return box;
    const float pixels = height * GetScale() / GetPixelFromModelRatio(point);
    const VEKTextSize size = _font->GetStringSize(text, _font->GetFontIndex(pixels));
    box.width = static_cast<float>(size.width);
    box.height = static_cast<float>(size.height);
    const int column = anchor % AnchorsInARow;
    // Anchors count from the bottom row, while pixels run downwards from the top left.
    // VEKMiddleRight is 5: column 2 and row 1 from the top, so the corner moves left by the full
    // width and up by half the height.
    const int rowFromTop = AnchorsInARow - 1 - anchor / AnchorsInARow;
    box.corner.x -= box.width * static_cast<float>(column) / 2;
    box.corner.y -= box.height * static_cast<float>(rowFromTop) / 2;
    return box;
}

VEKPixelBox VEKRender::GetImageBox(const VEKMathPointf& point, const VEKPixelImage& image) const
{
    const VEKPixel center = ToPixel(point);
    const auto width = static_cast<float>(image.GetWidth());
    const auto height = static_cast<float>(image.GetHeight());
    return {{center.x - width / 2, center.y - height / 2}, width, height};
}

VEKColor VEKRender::GetLineColor() const
{
    const unsigned index = IsHighlighted() ? _state.highlight : _attributes.GetColor();
    return index == VEKColorMap::TrueColor ? _attributes.GetColorRGBA() : _colors.GetColor(index);
}

VEKColor VEKRender::GetFillColor() const
{
    VEKColor color = GetLineColor();
    // A highlighted face stays see-through, or it would swallow the lines and texts that lie on it.
    if (!IsHighlighted() && !_attributes.GetTransparentMode())
        color.alpha = Opaque;
    else if (!IsHighlighted() && _attributes.GetColorRGBA().alpha != Opaque)
        color = _attributes.GetColorRGBA();
    else
        color.alpha = HalfTransparent;
    return color;
}

bool VEKRender::IsInForeground() const
{
    return _state.inheritance & VEKRep::InheritForeground;
}

void VEKRender::Inherit(const VEKRep& rep)
{
    // Masking out the modes already in force makes the outermost representation win: if a parent
    // has imposed its colour, a child's colour is not taken over, though its thickness still can
    // be.
    Impose(rep.GetGraphicAttributeSet(), rep.GetInheritanceMode() & ~_state.inheritance, _state.imposed);
    _state.inheritance |= rep.GetInheritanceMode();
    if (rep.IsHighlighted())
        _state.highlight = VEKColorMap::Highlight;
    // Comes last, so that a colour asked for this model replaces the general highlight.
    if (!_highlights.empty())
        HighlightIfAsked(rep.GetModelIdentificator().GetId());
}

void VEKRender::HighlightIfAsked(const VEKBaseUnknown* model)
{
    if (const auto asked = _highlights.find(model); asked != _highlights.end())
        _state.highlight = asked->second;
}
