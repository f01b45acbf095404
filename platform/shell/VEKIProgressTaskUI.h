#pragma once

#include <foundation/Handles.h>
#include <foundation/VEKString.h>

VEK_DECLARE_HANDLE(VEKIProgressTaskUI);

/// The window through which a long task reports its progress and learns that the user wants it stopped.
class VEK_API VEKIProgressTaskUI : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIProgressTaskUI, VEKBaseUnknown);

    virtual HRESULT SetRange(long minimum, long maximum) = 0;
    virtual HRESULT SetProgress(long value) = 0;
    virtual HRESULT IsInterrupted(VEKBoolean* oInterrupted) = 0;
    virtual HRESULT SetComment(const VEKUnicodeString& comment) = 0;
    /// Names what the task is working on.
    virtual HRESULT SetObject(const VEKUnicodeString& name) = 0;
    /// Without auto-flush, what is set shows only at the next Flush.
    virtual HRESULT SetAutoFlush(VEKBoolean automatic) = 0;
    virtual HRESULT GetAutoFlush(VEKBoolean* oAutomatic) = 0;
    virtual HRESULT Flush() = 0;
    virtual HRESULT Interruptible(VEKBoolean interruptible) = 0;
};
