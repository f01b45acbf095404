#pragma once

#include <foundation/Handles.h>
#include <foundation/VEKString.h>
#include <quorlith/Export.h>

class VEKIProgressTaskUI;

/// Answers VEKIWydProgressTaskUI by forwarding to a progress window of the platform. It takes no reference on that
/// window; without one, or once it has ended, every operation fails and writes nothing.
class QUORLITH_API VEKWydProgressTaskUIImpl : public VEKBaseUnknown
{
    VEK_DECLARE_CLASS(VEKWydProgressTaskUIImpl);

    HRESULT SetProgressTaskUI(VEKIProgressTaskUI* target);

    HRESULT SetRange(long minimum, long maximum);
    HRESULT SetProgress(long value);
    HRESULT IsInterrupted(VEKBoolean* oInterrupted);
    HRESULT SetComment(const VEKUnicodeString& comment);
    HRESULT SetObject(const VEKUnicodeString& name);
    HRESULT SetAutoFlush(VEKBoolean automatic);
    HRESULT GetAutoFlush(VEKBoolean* oAutomatic);
    HRESULT Flush();
    HRESULT Interruptible(VEKBoolean interruptible);

private:
    VEKWeak<VEKIProgressTaskUI> _target;
};

/// The class identifier under which VEKDllGetClassObject gives the factory of these bridges.
inline constexpr CLSID CLSID_VEKWydProgressTaskUIImpl = GUID::Parse("{728A7E33-1801-4421-90AA-59EEE05F1C66}");

/// For any other class it answers E_NOTIMPL and writes nothing.
extern "C" QUORLITH_API HRESULT VEKDllGetClassObject(const CLSID& classId, const IID& interfaceId, void** oInterface);
