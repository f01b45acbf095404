#pragma once

#include <foundation/Handles.h>
#include <foundation/VEKString.h>

/// The name under which the user knows an object.
class VEK_API VEKIAlias : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIAlias, VEKBaseUnknown);

    virtual VEKUnicodeString GetAlias() const = 0;
    virtual void SetAlias(const VEKUnicodeString& alias) = 0;
};

using VEKIAlias_var = VEKVar<VEKIAlias>;
