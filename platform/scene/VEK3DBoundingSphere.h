#pragma once

#include <foundation/Export.h>
#include <math/VEKMathPointf.h>

#include <span>

/// A sphere around what a representation draws. The default one is empty.
class VEK_API VEK3DBoundingSphere
{
public:
    /// The state bit of a drawing that is sized on the screen: it has no extent to frame a view on.
    static constexpr unsigned ScreenSized = 2;

    VEK3DBoundingSphere() = default;
    VEK3DBoundingSphere(const VEKMathPointf& center, float radius) : _center(center), _radius(radius) {}
    /// Centred on the points' bounding box.
    explicit VEK3DBoundingSphere(std::span<const VEKMathPointf> points);

    bool IsEmpty() const { return _radius < 0; }
    const VEKMathPointf& GetCenter() const { return _center; }
    float GetRadius() const { return IsEmpty() ? 0 : _radius; }

    unsigned GetState() const { return _state; }
    void SetState(unsigned state) { _state = state; }

    /// Grows to the smallest sphere around both.
    VEK3DBoundingSphere& operator+=(const VEK3DBoundingSphere& other);

private:
    VEKMathPointf _center;
    float _radius = -1;
    unsigned _state = 0;
};
