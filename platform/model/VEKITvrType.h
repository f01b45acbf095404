#pragma once

#include <foundation/Handles.h>
#include <foundation/VEKString.h>

#include <optional>

VEK_DECLARE_HANDLE(VEKITvrType);

/// The type of a knowledge parameter. Each exists once (see VEKParmDictionary), so two handles can be compared.
/// It converts between texts and stored values: millimetres, degrees, plain numbers, and 0 or 1 for booleans.
class VEK_API VEKITvrType : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKITvrType, VEKBaseUnknown);

    virtual std::optional<double> Parse(const VEKUnicodeString& text) const = 0;
    virtual VEKUnicodeString Show(double storedValue) const = 0;
};
