#pragma once

#include <foundation/Handles.h>
#include <foundation/VEKString.h>

VEK_DECLARE_HANDLE(VEKIGenericFactory);

/// Makes the objects of one class for a caller that knows only names.
class VEK_API VEKIGenericFactory : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIGenericFactory, VEKBaseUnknown);

    virtual VEKBoolean Support(const VEKUnicodeString& className) const = 0;
    /// A new object as the interface of that name, with a reference for the caller; null when it has no such interface.
    virtual VEKBaseUnknown* Create(const VEKUnicodeString& interfaceName) const = 0;
};
