#pragma once

#include <scene/VEKRender.h>

// What the screen-sized primitives share.

/// The vector, flattened onto the screen and corrected so that the view's stretch does not show on it.
VEKMathVectorf OnScreen(VEKMathVectorf vector, const VEK3DViewpoint& view);

/// The direction that the vector seems to have on a stretched screen; without a stretch, the vector itself.
VEKMathVectorf AsSeenStretched(const VEKMathVectorf& vector, const VEK3DViewpoint& view);

/// The anchor that makes a text run away from a shape, for its direction along the screen's right and up.
VEKAnchorPoint AnchorToward(double x, double y);

/// Whether the user has asked for texts without a background. It is read at every drawing.
bool AreTagsTransparent();
