#pragma once

#include <foundation/Handles.h>

VEK_DECLARE_HANDLE(VEKIKFLDeactivateJWB);

/// A feature that can be told to disregard its keep mode when it describes its inputs.
class VEK_API VEKIKFLDeactivateJWB : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLDeactivateJWB, VEKBaseUnknown);

    virtual HRESULT SetDeactivated(const VEKBoolean& deactivated) = 0;
    virtual HRESULT IsDeactivated(VEKBoolean& oDeactivated) const = 0;
};
