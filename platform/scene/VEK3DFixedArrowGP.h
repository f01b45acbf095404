#pragma once

#include <foundation/VEKString.h>
#include <math/VEKMathDirectionf.h>
#include <scene/VEKDynamicGP.h>

/// An arrow from a point, with an optional text at its tip. Its lengths are millimetres of the screen.
class VEK_API VEK3DFixedArrowGP : public VEKDynamicGP
{
    VEK_CLASS(VEK3DFixedArrowGP, VEKDynamicGP);

    /// The shaft starts at `baseGap` from the origin.
    VEK3DFixedArrowGP(const VEKMathPointf& origin, const VEKMathDirectionf& direction, int length, int headLength,
                      int baseGap);

    void AssociateText(const VEKUnicodeString& text) { _text = text; }

    /// Draws one polyline (tail, head base, barb, tip, barb, head base), then the text.
    void ImmediateDraw(VEKRender& render, const VEKViewpoint* viewpoint, const VEKViewport* viewport) override;
    VEK3DBoundingSphere GetBounds() const override { return {_origin, 0}; }

private:
    VEKMathPointf _origin;
    VEKMathDirectionf _direction;
    float _length;
    float _headLength;
    float _baseGap;
    VEKUnicodeString _text;
};
