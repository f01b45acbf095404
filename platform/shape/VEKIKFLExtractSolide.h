#pragma once

#include <foundation/Handles.h>

/// Answered by a feature that copies a part of another's result.
class VEK_API VEKIKFLExtractSolide : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLExtractSolide, VEKBaseUnknown);

    /// Whether the extracted cells count as one for those who pick them.
    virtual HRESULT GetFederation(VEKBoolean& oFederated) const = 0;
};

VEK_DECLARE_HANDLE(VEKIKFLExtractSolide);
