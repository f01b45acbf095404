#pragma once

#include <scene/VEKPathElement.h>

VEK_DECLARE_HANDLE(VEKIPathAccess);

/// An object that knows where it stands in its document.
class VEK_API VEKIPathAccess : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIPathAccess, VEKBaseUnknown);

    /// A new path whose leaf is the object; none when the object stands nowhere.
    virtual VEKRef<VEKPathElement> GetPathElement() = 0;
};
