/*
 * Pairs a model point with a symbol number, and offers both to the render that Draw passes the
 * marker to.
 */
#pragma once

#include <scene/VEKGraphicPrimitive.h>

/// A symbol of constant size on a point.
class VEK_API VEK3DMarkerGP : public VEKGraphicPrimitive
{
    VEK_CLASS(VEK3DMarkerGP, VEKGraphicPrimitive);

    enum Symbol
    {
        Cross = 1,
        Plus = 2,
        Concentric = 3,
        Coincident = 4,
        FullCircle = 5,
        FullSquare = 6,
        Star = 7,
        Dot = 8,
    };

    // Any int is kept as it is, even one that Symbol does not list.
    VEK3DMarkerGP(const VEKMathPointf& point, int symbol) : _point(point), _symbol(symbol) {}

    const VEKMathPointf& GetPoint() const { return _point; }
    int GetSymbol() const { return _symbol; }

    void Draw(VEKRender& render) override;
    // The radius is 0 because a size fixed on the screen has no fixed extent in the model.
    VEK3DBoundingSphere GetBounds() const override { return {_point, 0}; }

private:
    VEKMathPointf _point;
    int _symbol;
};
