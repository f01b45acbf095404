#pragma once

#include <foundation/Handles.h>

/// Tells the features that were made on the fly, as the input of another, from those made for their own sake.
class VEK_API VEKIVopContextualManager : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIVopContextualManager, VEKBaseUnknown);

    /// The modes. A contextual feature is removed when nothing uses it at the end of the command; a kept one stays.
    static constexpr int Standalone = 0;
    static constexpr int Contextual = 1;
    static constexpr int Kept = 2;

    virtual HRESULT GetContextualMode(int& oMode) const = 0;
    virtual HRESULT SetContextualMode(int mode) = 0;

    /// Whether the feature belongs under the one that uses it.
    virtual HRESULT GetContextualFlag(VEKBoolean& oFlag) const = 0;
    virtual HRESULT SetContextualFlag(VEKBoolean flag) = 0;
};

using VEKIVopContextualManager_var = VEKVar<VEKIVopContextualManager>;
