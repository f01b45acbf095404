#include <scene/VEK3DManipulator.h>

#include <scene/VEK3DViewpoint.h>

#include <cstring>

namespace {

/// Below this, a direction or a plane is seen end-on, and a drag says nothing about a move in it.
constexpr double EndOn = 1e-6;

} // namespace

VEKRef<VEKBaseUnknown> VEK3DManipulator::SendCommandSpecificObject(const char* className, VEKNotification*)
{
    if (!className || std::strcmp(className, VEKTransformationNotification::ClassName()) != 0)
        return nullptr;
    return VEKMake<VEKTransformationNotification>(VEKMathTransformation(_increment));
}

void VEK3DManipulator::FollowPointer(const VEKMathVectorf& step, const VEK3DViewpoint& viewpoint)
{
    _increment = Constrain(VEKMathVector(step), VEKMathVector(viewpoint.GetSightDirection()));
    _position.SetOrigin(_position.GetOrigin() + _increment);
}

// The move that is allowed, and looks most like the pointer's on the screen.
VEKMathVector VEK3DManipulator::Constrain(const VEKMathVector& step, const VEKMathVector& sight) const
{
    if (_style == DirectionTranslation) {
        const double seen = _direction.Cross(sight).SquareNorm();
        return seen < EndOn ? VEKMathVector() : _direction * (step.Dot(_direction) / seen);
    }
    if (_style == PlaneTranslation && _plane) {
        const VEKMathVector normal = _plane->GetNormal();
        const double facing = sight.Dot(normal);
        return std::abs(facing) < EndOn ? VEKMathVector() : step - sight * (step.Dot(normal) / facing);
    }
    return step;
}
