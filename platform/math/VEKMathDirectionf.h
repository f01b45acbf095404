#pragma once

#include <math/VEKMathVectorf.h>

/// A vector in single precision that is normalised when made. The default, and a null vector, give (1, 0, 0).
class VEKMathDirectionf : public VEKMathVectorf
{
public:
    constexpr VEKMathDirectionf() : VEKMathVectorf(1, 0, 0) {}
    VEKMathDirectionf(float first, float second, float third) : VEKMathVectorf(first, second, third) { Normalize(); }
    VEKMathDirectionf(const VEKMathVectorf& vector) : VEKMathVectorf(vector) { Normalize(); }
    explicit VEKMathDirectionf(const VEKMathCoordinates<double>& other) : VEKMathVectorf(other) { Normalize(); }
};
