#pragma once

#include <model/VEKISpecObject.h>

VEK_DECLARE_HANDLE(VEKIKFLExtractMulti);

/// A feature that extracts several elements at once.
class VEK_API VEKIKFLExtractMulti : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLExtractMulti, VEKBaseUnknown);

    virtual HRESULT GetElements(VEKListValVEKISpecObject_var& oElements) const = 0;
    /// Whether what is extracted at that position, from 1, counts as one face or edge.
    virtual HRESULT IsFederated(VEKBoolean& oFederated, int position) const = 0;
};
