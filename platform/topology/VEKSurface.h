#pragma once

#include <math/VEKMathPlane.h>
#include <topology/VEKGeometry.h>

inline constexpr int VEKPlaneType = 0x6090004;

/// A place on a surface.
struct VEKSurParam
{
    double u = 0;
    double v = 0;
};

/// What carries a face: a plane, or for a skew outline the mean plane that stands in for a curved surface.
class VEK_API VEKSurface : public VEKGeometry
{
    VEK_CLASS(VEKSurface, VEKGeometry);

    VEKSurface(const VEKMathPlane& plane, bool isFlat) : _plane(plane), _isFlat(isFlat) {}

    bool IsATypeOf(int typeCode) const { return typeCode == VEKPlaneType && _isFlat; }
    const VEKMathPlane& GetMathPlane() const { return _plane; }

private:
    VEKMathPlane _plane;
    bool _isFlat;
};

VEK_DECLARE_HANDLE(VEKSurface);
