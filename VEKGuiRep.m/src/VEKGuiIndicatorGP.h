#pragma once

#include "VEKGuiIndicatorData.h"

#include <scene/VEKCharacterFont.h>
#include <scene/VEKDynamicGP.h>

/// The box of an old-style indicator: an icon, lines of text and a frame, each optional, at a constant size on the
/// screen. It leaves its measured size in the data, for the arrow.
class VEKGuiIndicatorGP final : public VEKDynamicGP
{
    VEK_DECLARE_CLASS(VEKGuiIndicatorGP);

    explicit VEKGuiIndicatorGP(VEKGuiIndicatorData* data = nullptr) : _data(VEKShare(data)) {}

    /// Adds the text's lines to those it has.
    void SetText(const VEKUnicodeString& text) { _lines.Append(SplitLines(text)); }
    void SetImage(VEKRef<VEKPixelImage> image) { _icon = ScreenIcon(std::move(image)); }
    void SetFrame(bool framed) { _framed = framed; }

    /// For a box without an arrow, which stands right on the point.
    HRESULT SetAnchor(const VEKMathPoint& point);

    void ImmediateDraw(VEKRender& render, const VEKViewpoint* viewpoint, const VEKViewport* viewport) override;

private:
    struct Box;

    void DrawIcon(VEKRender& render, Box& box) const;
    bool DrawLines(VEKRender& render, Box& box);
    VEKTextSize Measure(const VEKCharacterFont& font) const;

    bool _framed = true;
    VEKRef<VEKGuiIndicatorData> _data;
    VEKListValVEKUnicodeString _lines;
    std::optional<VEKTextSize> _textSize; ///< With the width of the widest line; measured at the first drawing.
    ScreenIcon _icon;
};
