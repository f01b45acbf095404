#pragma once

#include <math/VEKMathPointf.h>

#include <numbers>
#include <vector>

/// A circle in the plane of two perpendicular unit vectors. Angles run from the first towards the second.
struct Arc
{
    static constexpr float FullTurn = 2 * std::numbers::pi_v<float>;

    VEKMathPointf PointAt(double angle) const;

    /// The two ends, and between them a point for each twenty-fourth of a turn. Neither angle may be negative.
    /// The first `leading` points are left for the caller.
    std::vector<VEKMathPointf> ArcPoints(float from, float to, std::size_t leading = 0) const;

    /// A fan from the apex over the arc that turns forwards between any two angles.
    std::vector<VEKMathPointf> FanPoints(const VEKMathPointf& apex, float from, float to) const;

    VEKMathPointf center;
    VEKMathVectorf first;
    VEKMathVectorf second;
    float radius;
};
