#pragma once

#include <math/VEKMathCoordinates.h>

/// A vector in single precision, null by default. Converts explicitly from any point or vector.
class VEKMathVectorf : public VEKMathVectorAlgebra<VEKMathVectorf, float>
{
public:
    using VEKMathVectorAlgebra::VEKMathVectorAlgebra;

    constexpr VEKMathVectorf() = default;
    constexpr explicit VEKMathVectorf(const VEKMathCoordinates<float>& other)
        : VEKMathVectorAlgebra(other.x, other.y, other.z)
    {}
};
