#pragma once

/// A vector of a plane in single precision, null by default.
class VEKMathVector2Df
{
public:
    float x = 0;
    float y = 0;

    constexpr VEKMathVector2Df() = default;
    constexpr VEKMathVector2Df(float first, float second) : x(first), y(second) {}

    constexpr bool operator==(const VEKMathVector2Df&) const = default;
};
