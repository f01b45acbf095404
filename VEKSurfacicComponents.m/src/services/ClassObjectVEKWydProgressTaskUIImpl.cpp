#include <foundation/IClassFactory.h>
#include <quorlith/services/VEKWydProgressTaskUIImpl.h>

namespace {

/// The caller's reference is the only one left, so an object that lacks the interface ends here.
template <class Class>
HRESULT MakeAndQuery(const IID& interfaceId, void** oInterface)
{
    const VEKRef<Class> object = VEKMake<Class>();
    return object ? object->QueryInterface(interfaceId, oInterface) : E_OUTOFMEMORY;
}

} // namespace

/// The class factory of the progress bridges.
class ClassObjectVEKWydProgressTaskUIImpl : public VEKBaseUnknown
{
    VEK_DECLARE_CLASS(ClassObjectVEKWydProgressTaskUIImpl);

    virtual HRESULT CreateInstance(IUnknown* outer, const IID& interfaceId, void** oInterface)
    {
        return outer ? CLASS_E_NOAGGREGATION : MakeAndQuery<VEKWydProgressTaskUIImpl>(interfaceId, oInterface);
    }

    /// The host never unloads the library on its own account, so there is nothing to lock.
    virtual HRESULT LockServer(int) { return S_OK; }
};

VEK_IMPLEMENT_CLASS(ClassObjectVEKWydProgressTaskUIImpl, VEKMetaKind::Component, VEKNoParent, "VekNull");
VEK_REGISTER_TIE(IClassFactory, ClassObjectVEKWydProgressTaskUIImpl);

HRESULT VEKDllGetClassObject(const CLSID& classId, const IID& interfaceId, void** oInterface)
{
    if (classId != CLSID_VEKWydProgressTaskUIImpl)
        return E_NOTIMPL;
    return MakeAndQuery<ClassObjectVEKWydProgressTaskUIImpl>(interfaceId, oInterface);
}
