#pragma once

#include <foundation/VEKDictionary.h>

extern "C" VEK_API const IID IID_IClassFactory;

/// Makes the objects of one class for a caller that knows the class only by its identifier.
class VEK_API IClassFactory : public VEKBaseUnknown
{
    VEK_DECLARE_INTERFACE(IClassFactory);

    virtual HRESULT CreateInstance(IUnknown* outer, const IID& id, void** oInterface) = 0;
    virtual HRESULT LockServer(int lock) = 0;
};

template <class Class>
class TIE_IClassFactory final : public VEKTie<IClassFactory, Class>
{
    HRESULT CreateInstance(IUnknown* outer, const IID& id, void** oInterface) override
    {
        return this->Target().CreateInstance(outer, id, oInterface);
    }
    HRESULT LockServer(int lock) override { return this->Target().LockServer(lock); }
};
