#include <scene/VEK3DBoundingSphere.h>

#include <algorithm>

VEK3DBoundingSphere::VEK3DBoundingSphere(std::span<const VEKMathPointf> points)
{
    if (points.empty())
        return;
    VEKMathPointf low = points.front();
    VEKMathPointf high = low;
    for (const VEKMathPointf& point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)};
    }
    _center = low + (high - low) / 2;
    for (const VEKMathPointf& point : points)
        _radius = std::max(_radius, _center.DistanceTo(point));
}

VEK3DBoundingSphere& VEK3DBoundingSphere::operator+=(const VEK3DBoundingSphere& other)
{
    const float distance = _center.DistanceTo(other._center);
    if (other.IsEmpty() || (other._state & ScreenSized) || distance + other._radius <= _radius)
        return *this;
    if (IsEmpty() || distance + _radius <= other._radius)
        return *this = other;
    const float radius = (distance + _radius + other._radius) / 2;
    _center += (other._center - _center) * ((radius - _radius) / distance);
    _radius = radius;
    return *this;
}
