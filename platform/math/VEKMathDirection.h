#pragma once

#include <math/VEKMathVector.h>

/// A vector in double precision that is normalised when made. The default, and a null vector, give (1, 0, 0).
class VEKMathDirection : public VEKMathVector
{
public:
    constexpr VEKMathDirection() : VEKMathVector(1, 0, 0) {}
    VEKMathDirection(double first, double second, double third) : VEKMathVector(first, second, third) { Normalize(); }
    VEKMathDirection(const VEKMathVector& vector) : VEKMathVector(vector) { Normalize(); }
    explicit VEKMathDirection(const VEKMathCoordinates<float>& other) : VEKMathVector(other) { Normalize(); }
};
