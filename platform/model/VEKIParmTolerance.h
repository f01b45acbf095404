#pragma once

#include <foundation/Handles.h>

VEK_DECLARE_HANDLE(VEKIParmTolerance);

/// The tolerance of a numeric parameter, in stored units.
class VEK_API VEKIParmTolerance : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIParmTolerance, VEKBaseUnknown);

    virtual bool HasTolerance() const = 0;
    virtual void RemoveTolerance() = 0;
    virtual void SetTolerance(double lower, double upper) = 0;
    /// Both are 0 without a tolerance.
    virtual void GetTolerance(double& oLower, double& oUpper) const = 0;
};
