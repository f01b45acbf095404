#pragma once

#include <model/VEKISpecObject.h>

/// The children of a feature, list by list.
class VEK_API VEKINewDescendants : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKINewDescendants, VEKBaseUnknown);

    /// The children in that list attribute (in the usual one for an empty key) that answer the named interface.
    virtual VEKListValVEKISpecObject_var GetChildren(const char* type, const VEKAttrKey& list = {}) const = 0;
};

using VEKINewDescendants_var = VEKVar<VEKINewDescendants>;
