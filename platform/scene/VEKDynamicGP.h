#pragma once

#include <scene/VEKGraphicPrimitive.h>

class VEKViewpoint;
struct VEKViewport;

/// A primitive that works out its shape at every drawing, from the viewpoint it is seen from.
class VEK_API VEKDynamicGP : public VEKGraphicPrimitive
{
    VEK_CLASS(VEKDynamicGP, VEKGraphicPrimitive);

    /// The viewpoint is given in the primitive's own coordinates. It and the viewport may be null.
    virtual void ImmediateDraw(VEKRender& render, const VEKViewpoint* viewpoint, const VEKViewport* viewport) = 0;

    void Draw(VEKRender& render) final;
};
