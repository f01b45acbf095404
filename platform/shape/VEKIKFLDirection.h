#pragma once

#include <model/VEKISpecObject.h>

class VEKMathAxis;
class VEKMathPoint;
VEK_DECLARE_HANDLE(VEKITvrParm);
VEK_DECLARE_HANDLE(VEKIKFLDirection);
VEK_DECLARE_HANDLE(VEKIKFLUseDirection);

/// A direction feature: given by an element (a line, an axis, a plane) or by three components, never by both.
class VEK_API VEKIKFLDirection : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLDirection, VEKBaseUnknown);

    static constexpr const char* Type = "KFLDirection";

    enum Kind
    {
        ByElement = 0,
        ByComponents = 1,
    };

    virtual int GetKind() const = 0;
    virtual void GetElement(VEKISpecObject_var& oElement) const = 0;
    virtual void GetValues(double& oX, double& oY, double& oZ) const = 0;
    /// They exist before any value is set, and writing one changes the direction.
    virtual void GetParameters(VEKITvrParm_var& oX, VEKITvrParm_var& oY, VEKITvrParm_var& oZ) = 0;
    /// Null leaves the direction undefined.
    virtual void SetElement(const VEKISpecObject_var& element) = 0;
    virtual void SetValues(double x, double y, double z) = 0;
    /// False for the zero vector.
    virtual VEKBoolean HasComponents() const = 0;
    /// In the part's coordinates; zero for an undefined direction.
    virtual void GetVector(double& oX, double& oY, double& oZ) const = 0;
    /// The axis system in which the components are given; null for the part's own.
    virtual void GetAxisSystem(VEKISpecObject_var& oAxisSystem) const = 0;
    virtual void SetAxisSystem(const VEKISpecObject_var& axisSystem) = 0;
};

/// What an object answers that can stand where a direction is asked for.
class VEK_API VEKIKFLUseDirection : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLUseDirection, VEKBaseUnknown);
};

/// Expresses coordinates in the axis system (`intoAxis` 1) or takes them out of it (0). The origin plays no part.
VEK_API void ConvertCoordinates(const VEKMathAxis& axis, int intoAxis, int options, const VEKMathPoint& coordinates,
                                VEKMathPoint& oResult);
