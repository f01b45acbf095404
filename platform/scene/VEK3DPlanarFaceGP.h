#pragma once

#include <scene/VEKGraphicPrimitive.h>

#include <array>
#include <vector>

/// A filled flat face.
class VEK_API VEK3DPlanarFaceGP : public VEKGraphicPrimitive
{
    VEK_CLASS(VEK3DPlanarFaceGP, VEKGraphicPrimitive);

    using Triangle = std::array<VEKMathPointf, 3>;

    /// How the points make triangles: three by three, each with the two before it, or all around the first.
    enum class Layout
    {
        Triangles,
        Strip,
        Fan,
    };

    VEK3DPlanarFaceGP(Layout layout, std::vector<VEKMathPointf> points, const VEKMathVectorf& normal)
        : _layout(layout), _points(std::move(points)), _normal(normal)
    {}

    Layout GetLayout() const { return _layout; }
    const std::vector<VEKMathPointf>& GetPoints() const { return _points; }
    const VEKMathVectorf& GetNormal() const { return _normal; }

    std::vector<Triangle> GetTriangles() const;

    void Draw(VEKRender& render) override;
    VEK3DBoundingSphere GetBounds() const override { return VEK3DBoundingSphere(_points); }

private:
    Layout _layout;
    std::vector<VEKMathPointf> _points;
    VEKMathVectorf _normal;
};
