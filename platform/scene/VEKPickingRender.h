#pragma once

#include <scene/VEKPickPath.h>
#include <scene/VEKRender.h>

/// A pass that finds the pickable shapes in a small window of the viewport.
class VEK_API VEKPickingRender : public VEKRender
{
    VEK_CLASS(VEKPickingRender, VEKRender);

    /// The size is the window's side, in pixels.
    VEKPickingRender(const VEKVizViewer& viewer, const VEKPixel& center, float size);
    VEKPickingRender(const VEK3DViewpoint& viewpoint, const VEKPixel& center, float size);

    /// One for each primitive that was hit. Texts, images and the foreground come first, then the nearest to the
    /// eye; at about the same depth a point comes before a line and a line before a face.
    VEKPickPathList GetPickPaths() const;

    bool SetGraphicAttribute(const VEKGraphicAttributeSet& attributes) override;
    void DrawPolyline(std::span<const VEKMathPointf> points) override;
    void DrawPlanarFace(const VEK3DPlanarFaceGP& face) override;
    void DrawMarker(const VEK3DMarkerGP& marker) override;
    void DrawText(const VEKMathPointf& point, const VEKUnicodeString& text, VEKAnchorPoint anchor, float height,
                  bool background) override;
    void DrawImage(const VEKMathPointf& point, const VEKPixelImage& image) override;

private:
    struct Hit
    {
        float depth;
        unsigned priority;
        VEKRef<VEKPickPath> path;

        bool Covers(const Hit& other) const;
    };

    void HitIfNear(const VEKMathPointf& point, int dimension);
    void HitIfInside(const VEKMathPointf& point, const VEKPixelBox& box);
    void AddHit(const VEKMathPointf& point, float depth);

    VEKPixel _center;
    float _reach;
    std::vector<Hit> _hits;
};
