#pragma once

#include <foundation/VEKList.h>

/// The root of the geometric modeler's objects: bodies, domains, cells, surfaces and point clouds.
class VEK_API VEKGeometry : public VEKBaseUnknown
{
    VEK_CLASS(VEKGeometry, VEKBaseUnknown);
};

VEK_DECLARE_HANDLE(VEKGeometry);

/// Two points nearer than this, in model units, are one point.
inline constexpr double VEKGeometricResolution = 1e-6;
