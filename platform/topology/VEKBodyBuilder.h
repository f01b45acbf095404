#pragma once

#include <math/VEKMathLine.h>
#include <topology/VEKBody.h>

/// Makes bodies, which belong to the caller. Too few points raise the platform's error.
class VEK_API VEKBodyBuilder
{
public:
    using Points = std::vector<VEKMathPoint>;

    static VEKRef<VEKBody> Point(const VEKMathPoint& point);

    /// One wire with an edge between each two points; it is closed when the last point is the first.
    static VEKRef<VEKBody> Polyline(const Points& points);

    /// One convex face, whose normal sees the corners counter-clockwise.
    static VEKRef<VEKBody> Polygon(const Points& corners);

    /// Faces that share their common edges; those that do not touch fall into separate domains.
    static VEKRef<VEKBody> Shell(const std::vector<Points>& polygons, VEKBodyType type = VEKExactBody);

    /// A box between its lowest and its highest corner. With several slices it is one lump of that many volumes in a
    /// row along X, and the normals of the faces between them point to +X.
    static VEKRef<VEKBody> Box(const VEKMathPoint& low, const VEKMathPoint& high, int slices = 1);

    /// Infinite bodies, sampled to `reach` on each side of the origin.
    static VEKRef<VEKBody> InfiniteLine(const VEKMathLine& line, double reach = 100);
    static VEKRef<VEKBody> InfinitePlane(const VEKMathPlane& plane, double reach = 20);

    /// A body in several pieces: all the domains of the given ones, in order.
    static VEKRef<VEKBody> Join(const std::vector<VEKRef<VEKBody>>& pieces);

    /// A body on one domain, or on one cell, of another.
    static VEKRef<VEKBody> FromDomain(VEKDomain& domain);
    static VEKRef<VEKBody> FromCell(VEKCell& cell);
};
