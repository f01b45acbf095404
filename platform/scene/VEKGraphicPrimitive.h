#pragma once

#include <foundation/Handles.h>
#include <scene/VEK3DBoundingSphere.h>

class VEKRender;

/// Something that a render can draw. It is counted; one that serves a single drawing can be a local variable.
class VEK_API VEKGraphicPrimitive : public VEKBaseUnknown
{
    VEK_CLASS(VEKGraphicPrimitive, VEKBaseUnknown);

    /// Draws with the render's current attributes.
    virtual void Draw(VEKRender& render) = 0;

    /// Empty for a primitive that has no extent in the model.
    virtual VEK3DBoundingSphere GetBounds() const { return {}; }
};
