#pragma once

#include <scene/VEKRender.h>

/// A pass that only counts its shapes: it shows what a drawing costs by itself.
class VEK_API VEKDiscardingRender : public VEKRender
{
    VEK_CLASS(VEKDiscardingRender, VEKRender);

    using VEKRender::VEKRender;

    long GetShapeCount() const { return _shapeCount; }

    void DrawPolyline(std::span<const VEKMathPointf>) override { ++_shapeCount; }
    void DrawPlanarFace(const VEK3DPlanarFaceGP&) override { ++_shapeCount; }
    void DrawMarker(const VEK3DMarkerGP&) override { ++_shapeCount; }
    void DrawText(const VEKMathPointf&, const VEKUnicodeString&, VEKAnchorPoint, float, bool) override
    {
        ++_shapeCount;
    }
    void DrawImage(const VEKMathPointf&, const VEKPixelImage&) override { ++_shapeCount; }

private:
    long _shapeCount = 0;
};
