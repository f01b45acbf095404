/*
 * Rebuilds a vector from its components along two directions, so whatever lies outside their plane
 * is lost; the factor must not be zero.
 */
#include <quorlith/feedback/StretchCorrectVector.h>

void StretchCorrectVector(VEKMathVectorf& vector, float factor, const VEKMathDirectionf& first,
                          const VEKMathDirectionf& second, int widen)
{
    vector = first * (vector.Dot(first) / factor) + second * (vector.Dot(second) * (widen ? factor : 1));
}
