#pragma once

#include <foundation/VEKBaseUnknown.h>
#include <math/VEKMathPointf.h>
#include <math/VEKMathTransformation.h>

/// The placement of a representation, in single precision. It never changes, so representations share it.
class VEK_API VEK4x4Matrix final : public VEKBaseUnknown
{
public:
    /// From the three columns and the translation.
    VEK4x4Matrix(const VEKMathVectorf& first, const VEKMathVectorf& second, const VEKMathVectorf& third,
                 const VEKMathVectorf& translation)
        : _placement(
              VEKMathAxis(VEKMathPoint(translation), VEKMathVector(first), VEKMathVector(second), VEKMathVector(third)))
    {}

    explicit VEK4x4Matrix(const VEKMathTransformation& placement)
        : VEK4x4Matrix(VEKMathVectorf(placement.GetFirstColumn()), VEKMathVectorf(placement.GetSecondColumn()),
                       VEKMathVectorf(placement.GetThirdColumn()), VEKMathVectorf(placement.GetVector()))
    {}

    const VEKMathTransformation& GetTransformation() const { return _placement; }

    VEKMathPointf operator*(const VEKMathPointf& point) const
    {
        return VEKMathPointf(_placement * VEKMathPoint(point));
    }
    VEKMathVectorf operator*(const VEKMathVectorf& vector) const
    {
        return VEKMathVectorf(_placement * VEKMathVector(vector));
    }

    /// With the vector on the left it is a row: this undoes a rigid placement's rotation.
    friend VEKMathVectorf operator*(const VEKMathVectorf& vector, const VEK4x4Matrix& matrix)
    {
        const VEKMathVector row(vector);
        const VEKMathTransformation& placement = matrix._placement;
        return VEKMathVectorf(VEKMathVector(row.Dot(placement.GetFirstColumn()), row.Dot(placement.GetSecondColumn()),
                                            row.Dot(placement.GetThirdColumn())));
    }

private:
    VEKMathTransformation _placement;
};
