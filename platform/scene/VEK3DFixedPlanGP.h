#pragma once

#include <math/VEKMathDirectionf.h>
#include <scene/VEKDynamicGP.h>

/// The outline of a square around a plane's origin, whose side is in millimetres of the screen.
class VEK_API VEK3DFixedPlanGP : public VEKDynamicGP
{
    VEK_CLASS(VEK3DFixedPlanGP, VEKDynamicGP);

    VEK3DFixedPlanGP(const VEKMathPointf& origin, const VEKMathVectorf& first, const VEKMathVectorf& second, float size)
        : _origin(origin), _first(first), _second(second), _size(size)
    {}

    void ImmediateDraw(VEKRender& render, const VEKViewpoint* viewpoint, const VEKViewport* viewport) override;
    VEK3DBoundingSphere GetBounds() const override { return {_origin, 0}; }

private:
    VEKMathPointf _origin;
    VEKMathDirectionf _first;
    VEKMathDirectionf _second;
    float _size;
};
