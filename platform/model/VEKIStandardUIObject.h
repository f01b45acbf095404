#pragma once

#include <model/VEKIStandardObject.h>

VEK_DECLARE_HANDLE(VEKIStandardUIObject);

/// A standard object as the standards editor shows it. Its late type is "VEKStd_" and the object's name, and it gives
/// its children through VEKINavigateObject.
class VEK_API VEKIStandardUIObject : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIStandardUIObject, VEKBaseUnknown);

    /// One knowledge parameter for a value, whose changes go into the standard; none for a group.
    virtual VEKListValVEKBaseUnknown_var GetParameters() const = 0;
    virtual VEKIStandardObject_var GetReferencedObject() const = 0;
};
