#pragma once

#include <model/VEKISpecObject.h>

/// Questions about a feature's place in its part. Each takes an empty feature for an answer of nothing.
namespace PartTree {

/// The part of the feature's container, even when the feature has no father yet.
VEK_API VEKISpecObject_var PartOf(const VEKISpecObject_var& feature);

/// The nearest ancestor that is a tool the user sees.
VEK_API VEKISpecObject_var ToolOf(const VEKISpecObject_var& feature);

/// In a shape body, the order of the features is that of their history.
VEK_API bool IsShapeBody(const VEKISpecObject_var& tool);

} // namespace PartTree
