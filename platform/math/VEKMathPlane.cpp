/*
 * Turns directions that need be neither unit nor perpendicular into an orthonormal pair, and
 * projects points by removing their offset along the normal.
 */
#include <math/VEKMathPlane.h>

namespace {

// A squared sine, compared with squared lengths to spare a root; it stands for a sine of 1e-12.
constexpr double SquareSineOfParallels = 1e-24;

/// The part of `wanted` across `direction`, or any perpendicular when the two are parallel.
VEKMathDirection Across(const VEKMathDirection& direction, const VEKMathVector& wanted)
{
    const VEKMathVector across = wanted - direction * direction.Dot(wanted);
    if (across.SquareNorm() > SquareSineOfParallels * wanted.SquareNorm())
        return across;
    // Also reached when `wanted` is null. Taking whichever of X and Y the direction leans on less
    // rules out a second parallel case, so the recursion stops there: (1, 0, 0) gets (0, 1, 0).
    const bool nearerToX = std::abs(direction.x) > std::abs(direction.y);
    return Across(direction, nearerToX ? VEKMathVector(0, 1, 0) : VEKMathVector(1, 0, 0));
}

} // namespace

VEKMathPlane::VEKMathPlane(const VEKMathPoint& origin, const VEKMathVector& first, const VEKMathVector& second)
    : _origin(origin), _first(first), _second(Across(_first, second))
{}

// `_second` reads `_first`, so the members must stay declared in this order. Normal before first
// gives back the same normal: (0, 0, 1) yields X, then Y, and X ^ Y is (0, 0, 1).
VEKMathPlane::VEKMathPlane(const VEKMathPoint& origin, const VEKMathVector& normal)
    : _origin(origin), _first(Across(normal, VEKMathVector(1, 0, 0))), _second(VEKMathDirection(normal) ^ _first)
{}

VEKMathPoint VEKMathPlane::Project(const VEKMathPoint& point) const
{
    const VEKMathVector normal = GetNormal();
    return point - normal * normal.Dot(point - _origin);
}
