#pragma once

#include <foundation/VEKError.h>
#include <model/VEKStartUp.h>
#include <shape/VEKIKFLDirection.h>
#include <shape/VEKKvo3DGeometricalElement.h>
#include <shape/VEKShapeTypes.h>
#include <topology/VEKBodyBuilder.h>

// What the build functions of the sample's features have in common. A missing input raises the platform's error.
namespace sample {

inline VEKRef<VEKBody> BodyOf(const VEKSpecObject& feature, const char* input, int index = 0)
{
    return VEKKvo3DGeometricalElement::GetInputBody(feature, input, index);
}

/// The middle of the input's first piece.
inline VEKMathPoint PositionOf(const VEKSpecObject& feature, const char* input)
{
    const VEKRef<VEKBody> body = BodyOf(feature, input);
    if (body->GetNbDomains() == 0)
        throw VEKError(feature.GetName() + " has an empty input.");
    return body->GetDomain(1)->GetCenterOfGravity();
}

/// Zero for a direction that is missing or undefined.
inline VEKMathVector VectorOf(const VEKIKFLDirection_var& direction)
{
    VEKMathVector vector;
    if (direction)
        direction->GetVector(vector.x, vector.y, vector.z);
    return vector;
}

inline void SetResult(VEKSpecObject& feature, const VEKRef<VEKBody>& body)
{
    VEKKvo3DGeometricalElement::SetResult(feature, body);
}

} // namespace sample
