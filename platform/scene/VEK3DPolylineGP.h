/*
 * Owns a list of points, from which both the drawing and the bounding sphere are taken.
 */
#pragma once

#include <scene/VEKGraphicPrimitive.h>

#include <vector>

/// A chain of segments.
class VEK_API VEK3DPolylineGP : public VEKGraphicPrimitive
{
    VEK_CLASS(VEK3DPolylineGP, VEKGraphicPrimitive);

    // Taken by value and moved, so a caller can hand over its vector without a copy.
    explicit VEK3DPolylineGP(std::vector<VEKMathPointf> points) : _points(std::move(points)) {}

    void Draw(VEKRender& render) override;
    VEK3DBoundingSphere GetBounds() const override { return VEK3DBoundingSphere(_points); }

private:
    std::vector<VEKMathPointf> _points;
};
