#pragma once

#include <math/VEKMathVector.h>

/// A point in double precision, the origin by default. Converts explicitly from any point or vector.
class VEKMathPoint : public VEKMathPointAlgebra<VEKMathPoint, VEKMathVector, double>
{
public:
    using VEKMathPointAlgebra::VEKMathPointAlgebra;

    constexpr VEKMathPoint() = default;
    constexpr explicit VEKMathPoint(const VEKMathCoordinates<double>& other)
        : VEKMathPointAlgebra(other.x, other.y, other.z)
    {}
};
