#pragma once

#include <math/VEKMathPlane.h>
#include <math/VEKMathTransformation.h>
#include <scene/VEKManipulator.h>

#include <optional>

/// The move that one step of a drag asks for.
class VEK_API VEKTransformationNotification : public VEKNotification
{
    VEK_CLASS(VEKTransformationNotification, VEKNotification);

    explicit VEKTransformationNotification(const VEKMathTransformation& transformation)
        : _transformation(transformation)
    {}

    const VEKMathTransformation& GetTransformation() const { return _transformation; }

private:
    VEKMathTransformation _transformation;
};

/// A manipulator that turns a drag into translations in the model.
class VEK_API VEK3DManipulator : public VEKManipulator
{
    VEK_CLASS(VEK3DManipulator, VEKManipulator);

    enum Style
    {
        DirectionTranslation = 1,
        PlaneTranslation = 2, ///< In the plane of the screen until a plane is set.
        ScreenTranslation = 6,
    };

    VEK3DManipulator(VEKCommand* father, const VEKString& name, VEKRep* rep, Style style)
        : VEKManipulator(father, name, rep), _style(style)
    {}

    const VEKMathAxis& GetPosition() const { return _position; }
    void SetPosition(const VEKMathAxis& position) { _position = position; }
    void SetDirection(const VEKMathDirection& direction) { _direction = direction; }
    void SetPlane(const VEKMathPlane& plane) { _plane = plane; }

    /// Asked for a VEKTransformationNotification, answers the last step's increment.
    VEKRef<VEKBaseUnknown> SendCommandSpecificObject(const char* className, VEKNotification* notification) override;

    void FollowPointer(const VEKMathVectorf& step, const VEK3DViewpoint& viewpoint) override;

private:
    VEKMathVector Constrain(const VEKMathVector& step, const VEKMathVector& sight) const;

    Style _style;
    VEKMathAxis _position;
    VEKMathDirection _direction;
    std::optional<VEKMathPlane> _plane;
    VEKMathVector _increment;
};
