#pragma once

#include <foundation/Handles.h>

class VEKPathElement;
VEK_DECLARE_HANDLE(VEKIWubUserFilter);

/// Lets an object decide what a pick inside it selects.
class VEK_API VEKIWubUserFilter : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIWubUserFilter, VEKBaseUnknown);

    /// The path to select in place of that one; empty when nothing may be selected.
    virtual VEKRef<VEKPathElement> Filter(VEKPathElement* path) = 0;
};
