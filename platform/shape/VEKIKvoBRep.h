#pragma once

#include <shape/VEKIBRepAccess.h>

/// A feature that stands for one cell of its support's result, and follows it through updates.
class VEK_API VEKIKvoBRep : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKvoBRep, VEKBaseUnknown);

    /// Empty once the support is removed.
    virtual VEKISpecObject_var GetSupport() const = 0;
    /// A body on that one cell; null when the support no longer has it.
    virtual VEKRef<VEKBody> GetBody() const = 0;
    virtual VEKListValVEKIBRepAccess_var GetBReps() const = 0;
    /// Whether the other feature stands for the same cell, known by its place in the support's result.
    virtual bool IsSameBRep(const VEKISpecObject_var& other) const = 0;
};

using VEKIKvoBRep_var = VEKVar<VEKIKvoBRep>;
