#pragma once

#include <foundation/VEKDictionary.h>
#include <foundation/VEKString.h>

class VEKIProgressTaskUI;

VEK_DECLARE_HANDLE(VEKIWydProgressTaskUI);

/// The shape workbenches' view of a progress window: the operations of VEKIProgressTaskUI, on a window that is lent.
class VEK_API VEKIWydProgressTaskUI : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIWydProgressTaskUI, VEKBaseUnknown);

    virtual HRESULT SetProgressTaskUI(VEKIProgressTaskUI* window) = 0;
    virtual HRESULT SetRange(long minimum, long maximum) = 0;
    virtual HRESULT SetProgress(long value) = 0;
    virtual HRESULT IsInterrupted(VEKBoolean* oInterrupted) = 0;
    virtual HRESULT SetComment(const VEKUnicodeString& comment) = 0;
    virtual HRESULT SetObject(const VEKUnicodeString& name) = 0;
    virtual HRESULT SetAutoFlush(VEKBoolean automatic) = 0;
    virtual HRESULT GetAutoFlush(VEKBoolean* oAutomatic) = 0;
    virtual HRESULT Flush() = 0;
    virtual HRESULT Interruptible(VEKBoolean interruptible) = 0;
};

template <class Class>
class TIE_VEKIWydProgressTaskUI final : public VEKTie<VEKIWydProgressTaskUI, Class>
{
    HRESULT SetProgressTaskUI(VEKIProgressTaskUI* window) override { return this->Target().SetProgressTaskUI(window); }
    HRESULT SetRange(long minimum, long maximum) override { return this->Target().SetRange(minimum, maximum); }
    HRESULT SetProgress(long value) override { return this->Target().SetProgress(value); }
    HRESULT IsInterrupted(VEKBoolean* oInterrupted) override { return this->Target().IsInterrupted(oInterrupted); }
    HRESULT SetComment(const VEKUnicodeString& comment) override { return this->Target().SetComment(comment); }
    HRESULT SetObject(const VEKUnicodeString& name) override { return this->Target().SetObject(name); }
    HRESULT SetAutoFlush(VEKBoolean automatic) override { return this->Target().SetAutoFlush(automatic); }
    HRESULT GetAutoFlush(VEKBoolean* oAutomatic) override { return this->Target().GetAutoFlush(oAutomatic); }
    HRESULT Flush() override { return this->Target().Flush(); }
    HRESULT Interruptible(VEKBoolean interruptible) override { return this->Target().Interruptible(interruptible); }
};
