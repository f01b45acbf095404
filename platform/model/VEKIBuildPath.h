#pragma once

#include <foundation/Handles.h>

class VEKPathElement;

/// Builds the path by which an object is selected.
class VEK_API VEKIBuildPath : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIBuildPath, VEKBaseUnknown);

    /// The context (which may be null) gives what stands above the object's part, less any document. Null for a
    /// removed feature.
    virtual VEKRef<VEKPathElement> ExtractPathElement(const VEKPathElement* context) const = 0;
};

using VEKIBuildPath_var = VEKVar<VEKIBuildPath>;
