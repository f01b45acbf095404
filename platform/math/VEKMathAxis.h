/*
 * Stores an origin and three directions exactly as received, with no test that they are unit,
 * perpendicular or right-handed, so that VEKMathTransformation can use them as the columns of a
 * matrix that scales, mirrors or flattens.
 */
#pragma once

#include <math/VEKMathPoint.h>

/// An axis system: an origin and three directions, kept as they are given. The default is the model's own.
class VEKMathAxis
{
public:
    constexpr VEKMathAxis() = default;
    constexpr explicit VEKMathAxis(const VEKMathPoint& origin) : _origin(origin) {}
    constexpr VEKMathAxis(const VEKMathPoint& origin, const VEKMathVector& first, const VEKMathVector& second,
                          const VEKMathVector& third)
        : _origin(origin), _first(first), _second(second), _third(third)
    {}

    constexpr const VEKMathPoint& GetOrigin() const { return _origin; }
    constexpr const VEKMathVector& GetFirstDirection() const { return _first; }
    constexpr const VEKMathVector& GetSecondDirection() const { return _second; }
    constexpr const VEKMathVector& GetThirdDirection() const { return _third; }

    constexpr void SetOrigin(const VEKMathPoint& origin) { _origin = origin; }

private:
    VEKMathPoint _origin;
    // These defaults and the zero origin make a default VEKMathTransformation the identity, and
    // IsIdentity compares with the same values.
    VEKMathVector _first{1, 0, 0};
    VEKMathVector _second{0, 1, 0};
    VEKMathVector _third{0, 0, 1};
};
