#pragma once

#include <model/VEKISpecObject.h>

/// A body: a tool of solid features.
class VEK_API VEKIMechanicalTool : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIMechanicalTool, VEKBaseUnknown);

    /// Its last solid feature; empty when it has none.
    virtual VEKISpecObject_var GetResult() const = 0;
};

using VEKIMechanicalTool_var = VEKVar<VEKIMechanicalTool>;
