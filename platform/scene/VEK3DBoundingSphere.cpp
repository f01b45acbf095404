#include <scene/VEK3DBoundingSphere.h>

#include <algorithm>

VEK3DBoundingSphere::VEK3DBoundingSphere(std::vector<VEK3DBoundingSphere> spheres)
{
    std::erase_if(spheres, [](const VEK3DBoundingSphere& each) { return each.IsEmpty() || each._state & ScreenSized; });
    if (spheres.empty())
        return;
    for (float VEKMathPointf::*axis : {&VEKMathPointf::x, &VEKMathPointf::y, &VEKMathPointf::z}) {
        float low = spheres.front()._center.*axis;
        float high = low;
        for (const VEK3DBoundingSphere& sphere : spheres) {
            low = std::min(low, sphere._center.*axis - sphere._radius);
            high = std::max(high, sphere._center.*axis + sphere._radius);
        }
        _center.*axis = (low + high) / 2;
    }
    for (const VEK3DBoundingSphere& sphere : spheres)
        _radius = std::max(_radius, _center.DistanceTo(sphere._center) + sphere._radius);
}

VEK3DBoundingSphere::VEK3DBoundingSphere(std::span<const VEKMathPointf> points)
{
    std::vector<VEK3DBoundingSphere> dots;
    for (const VEKMathPointf& point : points)
        dots.emplace_back(point, 0.0F);
    *this = VEK3DBoundingSphere(std::move(dots));
}
