#pragma once

#include <scene/VEK3DPlanarFaceGP.h>
#include <scene/VEKPixelImage.h>
#include <scene/VEKRender.h>

/// One shape as it was drawn. Its points are in the model's coordinates, placements applied.
struct VEKDrawnShape
{
    enum Kind
    {
        Polyline,
        Face,
        Marker,
        Text,
        Image,
    };

    Kind kind = Polyline;
    std::vector<VEKMathPointf> points;
    VEKGraphicAttributeSet attributes;
    VEKColor color; ///< As seen, highlight included.
    bool highlighted = false;
    bool foreground = false;
    int drawingMode = VEKRender::Lit;

    VEK3DPlanarFaceGP::Layout layout = VEK3DPlanarFaceGP::Layout::Triangles;
    VEKMathVectorf normal;

    int symbol = 0;

    VEKUnicodeString text;
    VEKAnchorPoint anchor = VEKBottomLeft;
    float height = 0;
    bool background = false;

    VEKRef<VEKPixelImage> image; ///< A copy.
    VEKPixelBox box;             ///< Of a text or an image.
};

/// A pass that keeps its shapes, in the order they were drawn.
class VEK_API VEKRecordingRender : public VEKRender
{
    VEK_CLASS(VEKRecordingRender, VEKRender);

    using VEKRender::VEKRender;

    const std::vector<VEKDrawnShape>& GetShapes() const { return _shapes; }
    std::vector<VEKDrawnShape> GetShapes(VEKDrawnShape::Kind kind) const;
    std::vector<std::string> GetTexts() const;

    void DrawPolyline(std::span<const VEKMathPointf> points) override;
    void DrawPlanarFace(const VEK3DPlanarFaceGP& face) override;
    void DrawMarker(const VEK3DMarkerGP& marker) override;
    void DrawText(const VEKMathPointf& point, const VEKUnicodeString& text, VEKAnchorPoint anchor, float height,
                  bool background) override;
    void DrawImage(const VEKMathPointf& point, const VEKPixelImage& image) override;

private:
    VEKDrawnShape& Record(VEKDrawnShape::Kind kind, std::span<const VEKMathPointf> points);

    std::vector<VEKDrawnShape> _shapes;
};
