#pragma once

#include <math/VEKMathDirection.h>
#include <math/VEKMathPoint.h>

/// An infinite oriented line, the X axis by default.
class VEKMathLine
{
public:
    constexpr VEKMathLine() = default;
    VEKMathLine(const VEKMathPoint& origin, const VEKMathVector& direction) : _origin(origin), _direction(direction) {}
    VEKMathLine(const VEKMathPoint& origin, const VEKMathPoint& through) : VEKMathLine(origin, through - origin) {}

    const VEKMathPoint& GetOrigin() const { return _origin; }
    const VEKMathDirection& GetDirection() const { return _direction; }

    /// The point of the line nearest to the given one.
    VEKMathPoint Project(const VEKMathPoint& point) const
    {
        return _origin + _direction * _direction.Dot(point - _origin);
    }

private:
    VEKMathPoint _origin;
    VEKMathDirection _direction;
};
