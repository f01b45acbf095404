#pragma once

#include <foundation/VEKString.h>
#include <math/VEKMathTransformation.h>
#include <scene/VEK3DViewpoint.h>
#include <scene/VEKCharacterFont.h>
#include <scene/VEKGraphicAttributeSet.h>

#include <span>
#include <unordered_map>
#include <vector>

class VEK3DMarkerGP;
class VEK3DPlanarFaceGP;
class VEKDynamicGP;
class VEKGraphicPrimitive;
class VEKPixelImage;
class VEKRep;
class VEKVizViewer;

/// The point of a text's box that sits on the text point.
enum VEKAnchorPoint
{
    VEKBottomLeft,
    VEKBottomCenter,
    VEKBottomRight,
    VEKMiddleLeft,
    VEKMiddleCenter,
    VEKMiddleRight,
    VEKTopLeft,
    VEKTopCenter,
    VEKTopRight,
};

/// A rectangle of the viewport.
struct VEKPixelBox
{
    VEKPixel corner; ///< Top left.
    float width = 0;
    float height = 0;
};

/// One pass over a scene. Recording, picking and pictures are all forms of it, so what is picked is what is drawn.
///
/// The pass keeps the current attributes and placement; a form only says what becomes of each shape. Points, ratios
/// and the viewpoint are in the coordinates of the representation being drawn.
class VEK_API VEKRender : public VEKBaseUnknown
{
    VEK_CLASS(VEKRender, VEKBaseUnknown);

    /// Drawing modes: whether faces keep their colour or are shaded by their slope.
    static constexpr int Flat = 0;
    static constexpr int Lit = 1;

    /// The colour index in which the drawings of each of these models stand out.
    using Highlights = std::unordered_map<const VEKBaseUnknown*, unsigned>;

    /// Takes the viewer's viewpoint, size, font and colours as they are now.
    explicit VEKRender(const VEKVizViewer& viewer);
    explicit VEKRender(const VEK3DViewpoint& viewpoint = {}, const VEKViewport& viewport = {});

    virtual void DrawPolyline(std::span<const VEKMathPointf> points) = 0;
    /// Each pair of points is a segment of its own.
    void DrawLines(std::span<const VEKMathPointf> points);
    virtual void DrawPlanarFace(const VEK3DPlanarFaceGP& face) = 0;
    virtual void DrawMarker(const VEK3DMarkerGP& marker) = 0;
    /// The height is that of a line, in model units; 0 is the font's usual size.
    virtual void DrawText(const VEKMathPointf& point, const VEKUnicodeString& text, VEKAnchorPoint anchor, float height,
                          bool background) = 0;
    /// Centred on the point.
    virtual void DrawImage(const VEKMathPointf& point, const VEKPixelImage& image) = 0;
    void DrawDynamicGP(VEKDynamicGP& primitive);

    /// Model units per millimetre, and per pixel, of the screen.
    float GetMMFromModelRatio(const VEKMathPointf& point) const;
    float GetPixelFromModelRatio(const VEKMathPointf& point) const;
    /// How many times larger than across a model length shows upwards.
    float GetScale() const { return _viewpoint.GetStretch(); }

    const VEK3DViewpoint& GetViewpoint() const { return *_state.viewpoint; }
    const VEKViewport& GetViewport() const { return _viewport; }
    const VEKColorMap& GetColorMap() const { return _colors; }

    /// May be null.
    const VEKCharacterFont* GetCharacterFont() const { return _font.Get(); }
    void SetCharacterFont(VEKRef<VEKCharacterFont> font) { _font = std::move(font); }

    int GetDrawingMode() const { return _drawingMode; }
    void SetDrawingMode(int mode) { _drawingMode = mode; }

    /// What applies to the next shape, with what the representations above impose.
    const VEKGraphicAttributeSet& GetCurrentAttribute() const { return _attributes; }
    /// Answers whether shapes with these attributes are worth drawing in this pass.
    virtual bool SetGraphicAttribute(const VEKGraphicAttributeSet& attributes);

    void SetHighlights(Highlights highlights) { _highlights = std::move(highlights); }

    /// Draws the representation and all below it, unless it is hidden.
    void DrawRep(VEKRep& rep);
    /// For representations: a bag's children under its placement, and a primitive with its rank.
    void DrawChildren(std::span<const VEKRef<VEKRep>> children, const VEKMathTransformation* placement);
    void DrawPrimitive(VEKGraphicPrimitive& primitive, const VEKGraphicAttributeSet& attributes, int index);

protected:
    VEKMathPointf ToModel(const VEKMathPointf& point) const;
    VEKPixel ToPixel(const VEKMathPointf& point) const { return GetViewpoint().ToPixel(point, _viewport); }
    /// How far behind the eye's plane the point is, in pixels.
    float GetDepth(const VEKMathPointf& point) const;
    VEKPixelBox GetTextBox(const VEKMathPointf& point, const VEKUnicodeString& text, VEKAnchorPoint anchor,
                           float height) const;
    VEKPixelBox GetImageBox(const VEKMathPointf& point, const VEKPixelImage& image) const;

    VEKColor GetLineColor() const;
    VEKColor GetFillColor() const;
    bool IsHighlighted() const { return _state.highlight != NoHighlight; }
    bool IsInForeground() const;

    /// The representations that lead to the current shape, from the root, and the rank of its primitive.
    const std::vector<VEKRep*>& GetRepStack() const { return _reps; }
    int GetPrimitiveIndex() const { return _primitiveIndex; }

private:
    static constexpr unsigned NoHighlight = VEKColorMap::TrueColor;

    /// What the representations above hand down.
    struct State
    {
        const VEK3DViewpoint* viewpoint;
        const VEKMathTransformation* placement = nullptr;
        VEKGraphicAttributeSet imposed{};
        unsigned inheritance = 0;
        unsigned highlight = NoHighlight;
    };

    void Inherit(const VEKRep& rep);
    void HighlightIfAsked(const VEKBaseUnknown* model);

    VEK3DViewpoint _viewpoint;
    VEKViewport _viewport;
    VEKColorMap _colors;
    VEKRef<VEKCharacterFont> _font;
    Highlights _highlights;
    State _state{&_viewpoint};
    VEKGraphicAttributeSet _attributes;
    std::vector<VEKRep*> _reps;
    int _primitiveIndex = 0;
    int _drawingMode = Lit;
};
