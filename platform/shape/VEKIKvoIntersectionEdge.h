#pragma once

#include <model/VEKISpecObject.h>

/// A B-rep feature on the edge where two shapes meet.
class VEK_API VEKIKvoIntersectionEdge : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKvoIntersectionEdge, VEKBaseUnknown);

    /// The B-rep feature from which the edge was initialised; may be empty.
    virtual VEKISpecObject_var GetIntersectionEdgeInit() const = 0;
};

using VEKIKvoIntersectionEdge_var = VEKVar<VEKIKvoIntersectionEdge>;
