#pragma once

#include <scene/VEKRecordingRender.h>
#include <scene/VEKViewer.h>

#include <gmock/gmock.h>

inline void PrintTo(const VEKMathPointf& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ", " << point.z << ')';
}

/// Matches a point or a vector within the precision of a drawing.
MATCHER_P3(IsAt, x, y, z, "")
{
    return VEKMathVector(arg.x - x, arg.y - y, arg.z - z).Norm() < 1e-3;
}

/// The shapes of one kind that the viewer shows now.
inline std::vector<VEKDrawnShape> ShapesIn(const VEKViewer& viewer, VEKDrawnShape::Kind kind)
{
    VEKRecordingRender render(viewer);
    viewer.Draw(render);
    return render.GetShapes(kind);
}

inline VEKPixel CenterOf(const VEKPixelBox& box)
{
    return {box.corner.x + box.width / 2, box.corner.y + box.height / 2};
}
