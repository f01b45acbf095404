#pragma once

#include <model/VEKISpecObject.h>

VEK_DECLARE_HANDLE(VEKIVopOrderingServices);

/// The rule of a shape body: a feature uses only what comes before it.
class VEK_API VEKIVopOrderingServices : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIVopOrderingServices, VEKBaseUnknown);

    /// S_OK when a feature that is inserted after `current` may use `input`; else E_FAIL, with the reason.
    virtual HRESULT CheckInputOrder(const VEKISpecObject_var& current, const VEKISpecObject_var& input,
                                    VEKUnicodeString& oMessage, int options) = 0;
};
