#pragma once

#include <foundation/Handles.h>

/// What becomes of the inputs that a feature modifies.
class VEK_API VEKIKFLFeatureType : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLFeatureType, VEKBaseUnknown);

    /// The keep modes.
    static constexpr int HideInputs = 0;
    static constexpr int Keep = 1;
    static constexpr int NoKeep = 2;

    virtual HRESULT GetKeepMode(int& oMode) const = 0;
    virtual HRESULT SetKeepMode(int mode) = 0;
    /// Only a disconnect feature has one other than 0.
    virtual int GetDisconnectMode() const = 0;
};

using VEKIKFLFeatureType_var = VEKVar<VEKIKFLFeatureType>;
