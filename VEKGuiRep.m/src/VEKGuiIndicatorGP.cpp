/*
 * Draws the box of an indicator in the plane of the screen. The shared data gives the reference
 * point, then the icon and the text each widen a local box and push out its top and bottom, and
 * the frame goes round the result. The final size returns to the data, which uses it to choose the
 * arrow's side. The icon has to come before the text, which starts at the width reached so far.
 */
#include "VEKGuiIndicatorGP.h"

#include "Failure.h"

#include <scene/VEK3DViewpoint.h>
#include <scene/VEKRender.h>

VEK_IMPLEMENT_COMPONENT(VEKGuiIndicatorGP, VEKDynamicGP);

namespace {

constexpr float MarginPixels = 1;

} // namespace

/// The box of one drawing, in model units. It grows as its contents are drawn.
struct VEKGuiIndicatorGP::Box
{
    VEKMathPointf At(float x, float y) const { return corner + horizontal * x + vertical * y; }

    VEKMathPointf corner;
    VEKMathVectorf horizontal;
    VEKMathVectorf vertical;
    float margin;
    // Starts from the margin, so margin must stay declared before it.
    float width = margin;
    float top = 0;
    // A positive distance downwards, negated wherever a point is made from it.
    float bottom = 0;
};

HRESULT VEKGuiIndicatorGP::SetAnchor(const VEKMathPoint& point)
{
    if (!_data)
        _data = VEKMake<VEKGuiIndicatorData>();
    if (!_data)
        return Failure(ClassName());
    // With a side already set, ComputeCorner does not choose one.
    _data->SetSide(AnchorSide::Inside);
    _data->SetAnchor(point);
    return S_OK;
}

void VEKGuiIndicatorGP::ImmediateDraw(VEKRender& render, const VEKViewpoint* viewpoint, const VEKViewport*)
{
    const auto* view = VEKQuery<VEK3DViewpoint>(viewpoint);
    if (!view || !_data)
        return;
    const VEKMathVectorf& right = view->GetRightDirection();
    const VEKMathVectorf& up = view->GetUpDirection();
    const VEKMathPointf corner = _data->ComputeCorner(render.GetMMFromModelRatio(_data->GetAnchor()), right, up);
    Box box{corner, right, up, MarginPixels * render.GetPixelFromModelRatio(corner)};

    if (_icon.image)
        DrawIcon(render, box);
    // Text that cannot be measured ends the drawing here: the data keeps its former size and there
    // is no frame.
    if (!_lines.IsEmpty() && !DrawLines(render, box))
        return;
    _data->SetSize(box.width, box.bottom, box.top);
    if (_framed)
        render.DrawPolyline(std::array{box.At(0, box.top), box.At(box.width, box.top), box.At(box.width, -box.bottom),
                                       box.At(0, -box.bottom), box.At(0, box.top)});
}

void VEKGuiIndicatorGP::DrawIcon(VEKRender& render, Box& box) const
{
    const float millimetre = render.GetMMFromModelRatio(box.corner);
    box.width += millimetre * _icon.width;
    box.top = box.bottom = millimetre * _icon.height / 2 + box.margin;
    render.DrawImage(box.At(box.width / 2, 0), *_icon.image);
}

// Answers false when the text cannot be measured.
bool VEKGuiIndicatorGP::DrawLines(VEKRender& render, Box& box)
{
    // Without a font nothing is stored, and the next drawing tries again.
    if (!_textSize && render.GetCharacterFont())
        _textSize = Measure(*render.GetCharacterFont());
    if (!_textSize)
        return false;

    const float pixel = render.GetPixelFromModelRatio(box.corner);
    const float lineHeight = static_cast<float>(_textSize->height) * pixel / render.GetScale();
    const float descent = static_cast<float>(_textSize->descent) * pixel / render.GetScale();
    const float textHeight = static_cast<float>(_lines.Size()) * lineHeight;
    box.top = std::max(box.top, lineHeight / 2);

    // Starts one line too high, as the loop steps down before it draws. One line of height 12 and
    // descent 3, with a margin of 1 and no icon, has its top at 6, starts at 5 + 3 = 8 and is
    // drawn at -4; the bottom becomes 12 - 6 + 1 = 7.
    float y = std::min(box.top - box.margin, textHeight / 2) + descent;
    for (const VEKUnicodeString& line : _lines) {
        y -= lineHeight;
        render.DrawText(box.At(box.width, y), line, VEKMiddleLeft, 0, false);
    }
    box.bottom = std::max(textHeight - box.top + box.margin, box.bottom);
    box.width += static_cast<float>(_textSize->width) * pixel + box.margin;
    return true;
}

VEKTextSize VEKGuiIndicatorGP::Measure(const VEKCharacterFont& font) const
{
    VEKTextSize all;
    for (const VEKUnicodeString& line : _lines) {
        const VEKTextSize size = font.GetStringSize(line);
        all = {std::max(all.width, size.width), size.height, size.descent};
    }
    return all;
}
