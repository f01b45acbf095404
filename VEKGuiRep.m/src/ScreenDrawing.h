#pragma once

#include <foundation/VEKList.h>
#include <math/VEKMathPointf.h>
#include <scene/VEK3DBoundingSphere.h>
#include <scene/VEKPixelImage.h>

// What the two kinds of indicator share to draw at a constant size on the screen.

/// The pieces between the line feeds, empty ones included. An empty text has no line.
VEKListValVEKUnicodeString SplitLines(const VEKUnicodeString& text);

/// The bounds of a drawing that has no size in the model.
VEK3DBoundingSphere ScreenSizedBounds();

/// An image, which may be missing, and its size in millimetres of the screen.
struct ScreenIcon
{
    ScreenIcon() = default;
    /// Only an image with an alpha channel stays transparent.
    explicit ScreenIcon(VEKRef<VEKPixelImage> picture);

    VEKRef<VEKPixelImage> image;
    float width = 0;
    float height = 0;
};

/// The sizes of an indicator's leader arrow, in millimetres of the screen.
struct LeaderArrow
{
    static constexpr float HeadLength = 3;
    static constexpr float HeadHalfWidth = 1;
    static constexpr float LongestStub = 5;

    /// The arrow leaves its box at a right angle, and here it turns to the tip. The stub is dropped when it would
    /// leave no room for the head. `millimetre` is that length in model units.
    static VEKMathPointf Bend(const VEKMathPointf& start, const VEKMathVectorf& outward, const VEKMathPointf& tip,
                              float millimetre);
};
