#pragma once

#include <foundation/VEKList.h>

class VEKBody;

/// Says who named the cells of a result: a key and a name for each operation that did.
struct VEKKvoScope
{
    VEKRawCollint keys;
    VEKListValVEKUnicodeString names;
};

/// The result of a feature, with the scope in which its cells are named.
class VEK_API VEKIKvoScopeAccess : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKvoScopeAccess, VEKBaseUnknown);

    virtual VEKKvoScope GetScope() const = 0;

    /// Takes the result and its scope away.
    virtual void Reset() = 0;

    /// Both give a datum its result: under the given scope, or under its own.
    virtual HRESULT SetResult(const VEKRawCollint& keys, const VEKListValVEKUnicodeString& names,
                              const VEKRef<VEKBody>& body) = 0;
    virtual HRESULT SetBody(const VEKRef<VEKBody>& body) = 0;
};

VEK_DECLARE_HANDLE(VEKIKvoScopeAccess);
