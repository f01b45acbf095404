#pragma once

#include <topology/VEKBody.h>
#include <topology/VEKPoint.h>

/// The sizes within which the modeler works.
class VEK_API VEKTolerance
{
public:
    /// The length that counts as one millimetre of a model of the standard scale.
    double GetUnitLength() const { return _unitLength; }

    /// Positive when the last scale asked for was refused.
    int GetErrorIndicator() const { return _errorIndicator; }

    /// A scale that is not a positive number is refused, and the former one stays.
    void SetUnitLength(double length);

private:
    double _unitLength = 1;
    int _errorIndicator = 0;
};

/// Reports a tolerance object's error indicator in the abend log, and returns.
VEK_API void VEKToleranceError(int errorIndicator);

/// The container of a part's geometry.
class VEK_API VEKGeoFactory : public VEKBaseUnknown
{
    VEK_CLASS(VEKGeoFactory, VEKBaseUnknown);

    /// An empty body that the factory keeps until it is removed.
    VEKBody* CreateBody(VEKBodyType type = VEKExactBody);

    /// The body ends here unless somebody holds it. One that the factory does not keep is left alone.
    void Remove(const VEKBody* body);

    /// How many bodies were created and not removed.
    int GetNbBodies() const { return static_cast<int>(_bodies.size()); }

    static VEKRef<VEKPoint> CreatePoint(const VEKMathPoint& point);

    VEKTolerance& GetToleranceObject() { return _tolerance; }

private:
    std::vector<VEKRef<VEKBody>> _bodies;
    VEKTolerance _tolerance;
};

VEK_DECLARE_HANDLE(VEKGeoFactory);
