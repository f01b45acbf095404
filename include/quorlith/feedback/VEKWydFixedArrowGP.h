#pragma once

#include <quorlith/Export.h>
#include <scene/VEKDynamicGP.h>
#include <scene/VEKRender.h>

#include <optional>

/// An arrow whose lengths are millimetres whatever the zoom, with an optional text beside its head.
class QUORLITH_API VEKWydFixedArrowGP : public VEKDynamicGP
{
public:
    enum Style
    {
        Outline = 0,
        FilledHead = 1,
        // These four draw a circle, a marker and a line in place of the arrow.
        CrossMarker = 2,
        DotMarker = 3,
        ThickCrossMarker = 4,
        ThickDotMarker = 5,
    };

    VEKWydFixedArrowGP() = default;

    /// The tip is at `tipDistance` from the origin, and the head and the shaft run back from it. On a stretched
    /// screen the outline is corrected about the origin, or about the tail when `stretchAnchor` is 0; the direction
    /// is corrected too unless `directionCorrection` is 0.
    VEKWydFixedArrowGP(const VEKMathPointf& origin, const VEKMathDirectionf& direction, int tipDistance, int headLength,
                       int shaftLength, int stretchAnchor, int directionCorrection, int style);

    /// A reversed arrow has its tip on the origin.
    void ReverseDirection(int reversed) { _reversed = reversed != 0; }
    /// Whether a square around the arrow can be picked too, as it can at first.
    void SetExtendedArea(int extended) { _extendedArea = extended != 0; }

    void AssociateText(const VEKUnicodeString& text, int background);
    void AssociateText(const char* text, int background) { AssociateText(VEKUnicodeString(text), background); }

    /// The anchor that keeps the text clear of the arrow as it was last drawn.
    VEKAnchorPoint ComputeTextPosition() const;

    void ImmediateDraw(VEKRender& render, const VEKViewpoint* viewpoint, const VEKViewport* viewport) override;

private:
    struct Layout;

    Layout LayOut(const VEKRender& render, const VEK3DViewpoint& view) const;
    void DrawMarkers(VEKRender& render, const VEK3DViewpoint& view, const Layout& layout) const;
    static void DrawPickSquare(VEKRender& render, const VEK3DViewpoint& view, const Layout& layout);

    VEKMathPointf _origin;
    VEKMathDirectionf _direction;
    int _tipDistance = 0;
    int _headLength = 0;
    int _shaftLength = 0;
    bool _stretchAboutOrigin = true;
    bool _correctDirection = true;
    bool _reversed = false;
    std::optional<VEKUnicodeString> _text;
    int _style = Outline;
    bool _extendedArea = true;
    bool _textBackground = true;
    VEKMathVector2Df _anchorComponents;
};
