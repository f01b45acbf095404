#pragma once

#include <foundation/VEKList.h>

VEK_DECLARE_HANDLE(VEKIStandardObject);

/// A node of a standard: a group of others, or a value.
class VEK_API VEKIStandardObject : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIStandardObject, VEKBaseUnknown);

    virtual VEKUnicodeString GetName() const = 0;
    /// The standard's type, a colon, and the dotted names from the top: "Type:Group.Value".
    virtual VEKUnicodeString GetFullPath() const = 0;
    virtual VEKList<VEKIStandardObject_var> GetChildren() const = 0;
};

using VEKListValVEKIStandardObject_var = VEKList<VEKIStandardObject_var>;
