#pragma once

#include <foundation/Export.h>
#include <math/VEKMathPointf.h>

#include <span>
#include <vector>

/// A sphere around what a representation draws. The default one is empty.
class VEK_API VEK3DBoundingSphere
{
public:
    /// The state bit of a drawing that is sized on the screen: it has no extent to frame a view on.
    static constexpr unsigned ScreenSized = 2;

    VEK3DBoundingSphere() = default;
    VEK3DBoundingSphere(const VEKMathPointf& center, float radius) : _center(center), _radius(radius) {}
    /// Both are centred on the bounding box of what they enclose. Empty and screen-sized spheres are left out.
    explicit VEK3DBoundingSphere(std::vector<VEK3DBoundingSphere> spheres);
    explicit VEK3DBoundingSphere(std::span<const VEKMathPointf> points);

    bool IsEmpty() const { return _radius < 0; }
    const VEKMathPointf& GetCenter() const { return _center; }
    float GetRadius() const { return IsEmpty() ? 0 : _radius; }

    unsigned GetState() const { return _state; }
    void SetState(unsigned state) { _state = state; }

private:
    VEKMathPointf _center;
    float _radius = -1;
    unsigned _state = 0;
};
