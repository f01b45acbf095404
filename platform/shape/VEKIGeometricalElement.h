#pragma once

#include <foundation/Handles.h>

class VEKBody;

/// A feature that has a result of its own.
class VEK_API VEKIGeometricalElement : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIGeometricalElement, VEKBaseUnknown);

    /// Null before the first update, and for a cloud of points.
    virtual VEKRef<VEKBody> GetBodyResult() const = 0;
};

using VEKIGeometricalElement_var = VEKVar<VEKIGeometricalElement>;
