#pragma once

#include <math/VEKMathDirectionf.h>
#include <quorlith/Export.h>

/// Brings the vector into the plane of the two directions, with its component along the first divided by the factor
/// and, when `widen` is not 0, its component along the second multiplied by it.
QUORLITH_API void StretchCorrectVector(VEKMathVectorf& vector, float factor, const VEKMathDirectionf& first,
                                       const VEKMathDirectionf& second, int widen);
