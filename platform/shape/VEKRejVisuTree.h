#pragma once

#include <model/VEKISpecObject.h>

class VEK_API VEKRejVisuTree
{
public:
    /// The feature under which the tree shows this one: its nearest ancestor that is no private tool.
    static VEKISpecObject_var GetVisuParent(const VEKISpecObject_var& feature);
};
