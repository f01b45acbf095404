#pragma once

#include <foundation/Handles.h>

class VEKError;

/// Why a feature's last update failed.
class VEK_API VEKIUpdateError : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIUpdateError, VEKBaseUnknown);

    /// Null when it did not fail. The error lasts until the feature changes or is updated.
    virtual const VEKError* GetError() const = 0;

    bool HasError() const { return GetError() != nullptr; }
};

using VEKIUpdateError_var = VEKVar<VEKIUpdateError>;
