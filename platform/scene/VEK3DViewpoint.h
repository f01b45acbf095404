#pragma once

#include <math/VEKMathDirectionf.h>
#include <math/VEKMathPointf.h>
#include <scene/VEKViewpoint.h>
#include <scene/VEKViewport.h>

class VEK3DBoundingSphere;
class VEKMathTransformation;

/// A parallel projection along the sight direction, centred on a target that lies at the focus distance.
///
/// The default looks down the z axis at the origin with y up, and in the default viewport a model unit is a
/// millimetre, or four pixels. A viewpoint may be counted or be a plain value.
class VEK_API VEK3DViewpoint : public VEKViewpoint
{
    VEK_CLASS(VEK3DViewpoint, VEKViewpoint);

    const VEKMathPointf& GetOrigin() const { return _origin; }
    VEKMathPointf GetTarget() const { return _origin + _sight * _focusDistance; }
    /// Moves the eye, without turning it, so that the point is in the middle of the view.
    void SetTarget(const VEKMathPointf& target) { _origin = target - _sight * _focusDistance; }

    const VEKMathDirectionf& GetSightDirection() const { return _sight; }
    const VEKMathDirectionf& GetUpDirection() const { return _up; }
    /// Sight x up.
    const VEKMathDirectionf& GetRightDirection() const { return _right; }
    /// Turns about the target. The up direction is made perpendicular to the sight.
    void SetDirections(const VEKMathVectorf& sight, const VEKMathVectorf& up);

    /// The view is as wide as the eye is far: halving the distance doubles what is drawn. The target stays.
    float GetFocusDistance() const { return _focusDistance; }
    void SetFocusDistance(float distance);
    /// Half the height of the view is 1 / zoom model units.
    float GetZoom() const;

    /// How many times taller than wide the screen shows a square; 1 is no stretch. Only a positive one is taken.
    float GetStretch() const { return _stretch; }
    void SetStretch(float stretch);

    /// Model units per pixel, along the right direction.
    float GetUnitsPerPixel(const VEKViewport& viewport) const;
    VEKPixel ToPixel(const VEKMathPointf& point, const VEKViewport& viewport) const;
    /// The point under the pixel, in the plane of the target.
    VEKMathPointf FromPixel(const VEKPixel& pixel, const VEKViewport& viewport) const;
    float GetDepth(const VEKMathPointf& point) const { return (point - _origin).Dot(_sight); }

    /// Centres on the sphere and zooms until it fills the viewport. A mere point keeps the zoom.
    void Reframe(const VEK3DBoundingSphere& sphere, const VEKViewport& viewport);

    /// The same view, told in the coordinates that the transformation leads to.
    void Transform(const VEKMathTransformation& transformation);

private:
    static constexpr float DefaultDistance = 300;

    VEKMathPointf _origin{0, 0, DefaultDistance};
    VEKMathDirectionf _sight{0, 0, -1};
    VEKMathDirectionf _up{0, 1, 0};
    VEKMathDirectionf _right;
    float _focusDistance = DefaultDistance;
    float _stretch = 1;
};
