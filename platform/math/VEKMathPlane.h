#pragma once

#include <foundation/Export.h>
#include <math/VEKMathDirection.h>
#include <math/VEKMathPoint.h>

/// An oriented plane: an origin and two orthonormal directions. The default is the XY plane.
class VEK_API VEKMathPlane
{
public:
    VEKMathPlane() = default;

    /// The first direction is kept; the second is made perpendicular to it.
    VEKMathPlane(const VEKMathPoint& origin, const VEKMathVector& first, const VEKMathVector& second);

    /// The plane across a normal; its own two directions are chosen.
    VEKMathPlane(const VEKMathPoint& origin, const VEKMathVector& normal);

    const VEKMathPoint& GetOrigin() const { return _origin; }
    const VEKMathDirection& GetFirstDirection() const { return _first; }
    const VEKMathDirection& GetSecondDirection() const { return _second; }
    VEKMathVector GetNormal() const { return _first ^ _second; }

    /// The point of the plane nearest to the given one.
    VEKMathPoint Project(const VEKMathPoint& point) const;

private:
    VEKMathPoint _origin;
    VEKMathDirection _first;
    VEKMathDirection _second{0, 1, 0};
};
