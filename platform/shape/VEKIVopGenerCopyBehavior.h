#pragma once

#include <foundation/Handles.h>

/// Answered by a copy that can take the graphic properties of its input again.
class VEK_API VEKIVopGenerCopyBehavior : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIVopGenerCopyBehavior, VEKBaseUnknown);

    virtual HRESULT RefreshGraphicProperties() = 0;
};

VEK_DECLARE_HANDLE(VEKIVopGenerCopyBehavior);
