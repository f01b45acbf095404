#pragma once

#include <foundation/Handles.h>

/// Answered by a feature that cuts its inputs by each other.
class VEK_API VEKIKFLTrim : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLTrim, VEKBaseUnknown);

    /// The modes. The user chooses the pieces to keep one by one, so there may well be several.
    static constexpr int Standard = 1;
    static constexpr int Pieces = 2;

    virtual HRESULT GetMode(int& oMode) const = 0;
};

VEK_DECLARE_HANDLE(VEKIKFLTrim);
