#pragma once

#include <model/VEKITvrType.h>
#include <model/VEKITvrUnit.h>
#include <model/VEKTvr.h>

VEK_DECLARE_HANDLE(VEKITvrMagnitude);

/// A type whose values have a unit. Lengths know mm, cm, m and in; angles deg and rad; plain numbers have none.
class VEK_API VEKITvrMagnitude : public VEKITvrType
{
    VEK_INTERFACE(VEKITvrMagnitude, VEKITvrType);

    /// Converts "10mm" to metres, "90deg" to radians. A number alone is in the magnitude's own unit.
    virtual VEKTvr::Boolean Convert(const VEKUnicodeString& text, double& oValue) const = 0;
    virtual VEKITvrUnit_var GetUnit() const = 0;
};
