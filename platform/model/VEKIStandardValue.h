#pragma once

#include <foundation/Handles.h>
#include <foundation/VEKString.h>

VEK_DECLARE_HANDLE(VEKIStandardValue);

/// The values of a document's standards, as texts. A full name starts at an object of any depth: "Point.Offset.X".
class VEK_API VEKIStandardValue : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIStandardValue, VEKBaseUnknown);

    /// The one instance that a value has in these standards.
    static constexpr int FirstInstance = 1;

    virtual HRESULT GetValue(const VEKUnicodeString& fullName, VEKUnicodeString& oValue, int instance) const = 0;
    /// Only changes a value that exists.
    virtual HRESULT SetValue(const VEKUnicodeString& fullName, const VEKUnicodeString& value, int instance) = 0;
};
