/*
 * Forwards progress calls to another progress task UI, which SetProgressTaskUI sets beforehand.
 * The methods share just that target, and each forwarded call hands back the target's own result.
 * While the target is null, the calls end in NoTarget, which builds the error return.
 */
#include <quorlith/services/VEKWydProgressTaskUIImpl.h>

#include <foundation/VEKError.h>
#include <shell/VEKIProgressTaskUI.h>
#include <shell/VEKIWydProgressTaskUI.h>

VEK_IMPLEMENT_CLASS(VEKWydProgressTaskUIImpl, VEKMetaKind::Component, VEKBaseUnknown, "VEKnull");
VEK_REGISTER_TIE(VEKIWydProgressTaskUI, VEKWydProgressTaskUIImpl);

namespace {

// Callers pass __LINE__ themselves, so the error points to the method that was called and not to
// this helper.
HRESULT NoTarget(int line)
{
    return VEKError::GetReturn(false, VEKWydProgressTaskUIImpl::ClassName(), line);
}

} // namespace

HRESULT VEKWydProgressTaskUIImpl::SetProgressTaskUI(VEKIProgressTaskUI* target)
{
    // A null target is accepted and also answers S_OK; it detaches the former one, and later calls
    // then end in NoTarget.
    _target = target;
    return S_OK;
}

HRESULT VEKWydProgressTaskUIImpl::SetRange(long minimum, long maximum)
{
    return _target ? _target->SetRange(minimum, maximum) : NoTarget(__LINE__);
}

HRESULT VEKWydProgressTaskUIImpl::SetProgress(long value)
{
    return _target ? _target->SetProgress(value) : NoTarget(__LINE__);
}

HRESULT VEKWydProgressTaskUIImpl::IsInterrupted(VEKBoolean* oInterrupted)
{
    return _target ? _target->IsInterrupted(oInterrupted) : NoTarget(__LINE__);
}

HRESULT VEKWydProgressTaskUIImpl::SetComment(const VEKUnicodeString& comment)
{
    return _target ? _target->SetComment(comment) : NoTarget(__LINE__);
}

HRESULT VEKWydProgressTaskUIImpl::SetObject(const VEKUnicodeString& name)
{
    return _target ? _target->SetObject(name) : NoTarget(__LINE__);
}

HRESULT VEKWydProgressTaskUIImpl::SetAutoFlush(VEKBoolean automatic)
{
    return _target ? _target->SetAutoFlush(automatic) : NoTarget(__LINE__);
}

HRESULT VEKWydProgressTaskUIImpl::GetAutoFlush(VEKBoolean* oAutomatic)
{
    return _target ? _target->GetAutoFlush(oAutomatic) : NoTarget(__LINE__);
}

HRESULT VEKWydProgressTaskUIImpl::Flush()
{
    return _target ? _target->Flush() : NoTarget(__LINE__);
}

HRESULT VEKWydProgressTaskUIImpl::Interruptible(VEKBoolean interruptible)
{
    return _target ? _target->Interruptible(interruptible) : NoTarget(__LINE__);
}
