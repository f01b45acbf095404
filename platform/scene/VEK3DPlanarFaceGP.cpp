/*
 * Unpacks a face's points into separate triangles, and draws by handing the whole face to the
 * render.
 */
#include <scene/VEK3DPlanarFaceGP.h>

#include <scene/VEKRender.h>

std::vector<VEK3DPlanarFaceGP::Triangle> VEK3DPlanarFaceGP::GetTriangles() const
{
    const std::size_t stride = _layout == Layout::Triangles ? 3 : 1;
    std::vector<Triangle> triangles;
    // Five points give 3 triangles as a strip or a fan, but 1 as Triangles, where the last two are
    // left out.
    for (std::size_t last = 2; last < _points.size(); last += stride)
        triangles.push_back({_points[_layout == Layout::Fan ? 0 : last - 2], _points[last - 1], _points[last]});
    return triangles;
}

void VEK3DPlanarFaceGP::Draw(VEKRender& render)
{
    render.DrawPlanarFace(*this);
}
