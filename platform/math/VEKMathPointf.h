#pragma once

#include <math/VEKMathVectorf.h>

/// A point in single precision, the origin by default. Converts explicitly from any point or vector.
class VEKMathPointf : public VEKMathPointAlgebra<VEKMathPointf, VEKMathVectorf, float>
{
public:
    using VEKMathPointAlgebra::VEKMathPointAlgebra;

    constexpr VEKMathPointf() = default;
    constexpr explicit VEKMathPointf(const VEKMathCoordinates<float>& other)
        : VEKMathPointAlgebra(other.x, other.y, other.z)
    {}
};
