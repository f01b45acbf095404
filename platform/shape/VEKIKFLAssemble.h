#pragma once

#include <foundation/Handles.h>

/// Answered by a feature that joins its inputs. Its result may well stay in several pieces.
class VEK_API VEKIKFLAssemble : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLAssemble, VEKBaseUnknown);

    /// 1 when all the faces count as one for those who pick them.
    virtual HRESULT GetFederationPropagation(int& oPropagation) const = 0;
    /// How many groups of faces do.
    virtual HRESULT GetFederatedElementsSize(int& oCount) const = 0;
};

VEK_DECLARE_HANDLE(VEKIKFLAssemble);
