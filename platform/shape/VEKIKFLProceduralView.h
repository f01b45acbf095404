#pragma once

#include <model/VEKISpecObject.h>

/// Puts a feature into the tree of its part.
class VEK_API VEKIKFLProceduralView : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLProceduralView, VEKBaseUnknown);

    /// Into the target when that is a tool, else next to it; an empty target stands for the part's current feature.
    /// In an ordered tool the feature comes right after the target, and may become current; elsewhere it comes last.
    virtual HRESULT InsertInProceduralView(const VEKISpecObject_var& target = nullptr, bool becomesCurrent = true) = 0;
};

using VEKIKFLProceduralView_var = VEKVar<VEKIKFLProceduralView>;
