#pragma once

#include <foundation/Handles.h>

/// Cuts a feature loose from its inputs.
class VEK_API VEKIIsolate : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIIsolate, VEKBaseUnknown);

    /// The feature keeps its present result, and is a datum from now on. Fails when it has none.
    virtual HRESULT Isolate() = 0;
};

VEK_DECLARE_HANDLE(VEKIIsolate);
