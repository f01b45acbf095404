#pragma once

#include <math/VEKMathVector2Df.h>

/// A place in a viewer, in pixels: x runs to the right and y downwards from the top left corner.
using VEKPixel = VEKMathVector2Df;

/// The rectangle of the screen in which a viewer draws.
struct VEKViewport
{
    static constexpr float MMPerPixel = 0.25F;

    int width = 800;
    int height = 600;
};
