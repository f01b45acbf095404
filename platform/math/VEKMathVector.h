#pragma once

#include <math/VEKMathCoordinates.h>

/// A vector in double precision, null by default. Converts explicitly from any point or vector.
class VEKMathVector : public VEKMathVectorAlgebra<VEKMathVector, double>
{
public:
    using VEKMathVectorAlgebra::VEKMathVectorAlgebra;

    constexpr VEKMathVector() = default;
    constexpr explicit VEKMathVector(const VEKMathCoordinates<double>& other)
        : VEKMathVectorAlgebra(other.x, other.y, other.z)
    {}
};
