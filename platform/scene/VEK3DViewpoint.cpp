/*
 * Maps between model points and pixels for a parallel view, and moves that view. The target is not
 * stored but follows from origin, sight and focus distance, so a change of sight or distance reads
 * the target first and sets it again afterwards. The distance also gives the scale, through the
 * aperture.
 */
#include <scene/VEK3DViewpoint.h>

#include <math/VEKMathTransformation.h>
#include <scene/VEK3DBoundingSphere.h>

#include <algorithm>

namespace {

/// Half the height of the view, over the focus distance.
constexpr float Aperture = 0.25F;
constexpr float LeastDistance = 1e-4F;
constexpr float GreatestDistance = 1e8F;
constexpr float FramingMargin = 1.1F;

float HalfOf(int pixels)
{
    // At least one pixel, so that an empty viewport does not lead to a division by zero.
    return static_cast<float>(std::max(pixels, 1)) / 2;
}

} // namespace

void VEK3DViewpoint::SetDirections(const VEKMathVectorf& sight, const VEKMathVectorf& up)
{
    const VEKMathPointf target = GetTarget();
    _sight = sight;
    // An up direction along the sight says nothing: one of the two former screen directions is across it.
    for (const VEKMathVectorf& candidate : {up, VEKMathVectorf(_up), VEKMathVectorf(_right)}) {
        const VEKMathVectorf right = _sight.Cross(candidate);
        if (right.SquareNorm() > 0) {
            _right = right;
            break;
        }
    }
    _up = _right.Cross(_sight);
    SetTarget(target);
}

void VEK3DViewpoint::SetFocusDistance(float distance)
{
    // A NaN would pass through std::clamp and spoil the origin too.
    if (std::isnan(distance))
        return;
    const VEKMathPointf target = GetTarget();
    _focusDistance = std::clamp(distance, LeastDistance, GreatestDistance);
    SetTarget(target);
}

float VEK3DViewpoint::GetZoom() const
{
    return 1 / (_focusDistance * Aperture);
}

void VEK3DViewpoint::SetStretch(float stretch)
{
    if (stretch > 0)
        _stretch = stretch;
}

float VEK3DViewpoint::GetUnitsPerPixel(const VEKViewport& viewport) const
{
    // With distance 300, stretch 1 and a height of 600 pixels, this is 300 * 0.25 / 300 = 0.25
    // units.
    return _stretch * _focusDistance * Aperture / HalfOf(viewport.height);
}

VEKPixel VEK3DViewpoint::ToPixel(const VEKMathPointf& point, const VEKViewport& viewport) const
{
    const VEKMathVectorf offset = (point - _origin) / GetUnitsPerPixel(viewport);
    // Rows grow downwards. The scale already contains the stretch, so multiplying by it here
    // cancels it for the vertical.
    return {HalfOf(viewport.width) + offset.Dot(_right), HalfOf(viewport.height) - offset.Dot(_up) * _stretch};
}

VEKMathPointf VEK3DViewpoint::FromPixel(const VEKPixel& pixel, const VEKViewport& viewport) const
{
    const VEKMathVectorf offset =
        _right * (pixel.x - HalfOf(viewport.width)) + _up * ((HalfOf(viewport.height) - pixel.y) / _stretch);
    return GetTarget() + offset * GetUnitsPerPixel(viewport);
}

void VEK3DViewpoint::Reframe(const VEK3DBoundingSphere& sphere, const VEKViewport& viewport)
{
    if (sphere.IsEmpty())
        return;
    if (sphere.GetRadius() > 0) {
        // Below 1, the width is the tighter limit. Radius 10 in 400 by 800 pixels gives 10 * 1.1 /
        // 0.5 / 0.25 = 88, which shows 11 units on either side.
        const float widthOverHeight = _stretch * HalfOf(viewport.width) / HalfOf(viewport.height);
        SetFocusDistance(sphere.GetRadius() * FramingMargin / std::min(widthOverHeight, 1.0F) / Aperture);
    }
    SetTarget(sphere.GetCenter());
}

void VEK3DViewpoint::Transform(const VEKMathTransformation& transformation)
{
    const auto carried = [&](const VEKMathVectorf& vector) {
        return VEKMathVectorf(transformation * VEKMathVector(vector));
    };
    const VEKMathPointf origin(transformation * VEKMathPoint(_origin));
    const VEKMathVectorf sight = carried(_sight);
    SetDirections(sight, carried(_up));
    // The sight had unit length, so the norm of its image is the scale along it.
    SetFocusDistance(_focusDistance * sight.Norm());
    // Comes last, because the two setters above keep the target and so move the origin.
    _origin = origin;
}
