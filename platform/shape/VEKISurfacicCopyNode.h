#pragma once

#include <foundation/Handles.h>

/// Answered by a feature whose result is a copy of its input.
class VEK_API VEKISurfacicCopyNode : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKISurfacicCopyNode, VEKBaseUnknown);

    /// 1 when the copy takes the graphic properties of its input.
    virtual HRESULT GetGPFromInput(int& oInherits) const = 0;
    virtual HRESULT SetGPFromInput(int inherits) = 0;
};

VEK_DECLARE_HANDLE(VEKISurfacicCopyNode);
