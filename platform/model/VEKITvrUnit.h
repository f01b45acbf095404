#pragma once

#include <foundation/Handles.h>
#include <foundation/VEKString.h>

VEK_DECLARE_HANDLE(VEKITvrUnit);

/// The unit in which a magnitude is shown.
class VEK_API VEKITvrUnit : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKITvrUnit, VEKBaseUnknown);

    virtual VEKUnicodeString GetSymbol() const = 0;

    /// Writes a value given in metres or radians in this unit, with its symbol; 0 digits means all that matter.
    virtual VEKUnicodeString Format(double value, int digits) const = 0;
};
