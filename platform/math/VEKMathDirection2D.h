#pragma once

#include <math/VEKMathDirection.h>

/// A unit vector of a plane in double precision. The default, and a null vector, give (1, 0).
class VEKMathDirection2D
{
public:
    constexpr VEKMathDirection2D() = default;
    VEKMathDirection2D(double first, double second) : _direction(first, second, 0) {}

    constexpr double GetX() const { return _direction.x; }
    constexpr double GetY() const { return _direction.y; }

private:
    VEKMathDirection _direction;
};
