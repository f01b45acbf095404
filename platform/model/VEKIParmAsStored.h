#pragma once

#include <foundation/Handles.h>

VEK_DECLARE_HANDLE(VEKIParmAsStored);

/// A numeric parameter's value in the model's units: millimetres and degrees.
class VEK_API VEKIParmAsStored : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIParmAsStored, VEKBaseUnknown);

    virtual double GetValue() const = 0;
    /// Fires the change event when the value is a new one.
    virtual void SetValue(double value) = 0;
};
