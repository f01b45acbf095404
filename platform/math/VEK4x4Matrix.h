#pragma once

#include <math/VEKMathPointf.h>
#include <math/VEKMathTransformation.h>

/**
 * The placement of a representation, in single precision. It never changes and is shared by counting: a new matrix
 * has one reference, and the last Release ends it.
 */
class VEK4x4Matrix final
{
public:
    /** From the three columns and the translation. */
    VEK4x4Matrix(const VEKMathVectorf& first, const VEKMathVectorf& second, const VEKMathVectorf& third,
                 const VEKMathVectorf& translation)
        : _placement(
              VEKMathAxis(VEKMathPoint(translation), VEKMathVector(first), VEKMathVector(second), VEKMathVector(third)))
    {}

    explicit VEK4x4Matrix(const VEKMathTransformation& placement)
        : VEK4x4Matrix(VEKMathVectorf(placement.GetFirstColumn()), VEKMathVectorf(placement.GetSecondColumn()),
                       VEKMathVectorf(placement.GetThirdColumn()), VEKMathVectorf(placement.GetVector()))
    {}

    VEK4x4Matrix(const VEK4x4Matrix&) = delete;
    VEK4x4Matrix& operator=(const VEK4x4Matrix&) = delete;

    void AddRef() { ++_references; }

    void Release()
    {
        if (--_references == 0)
            delete this;
    }

    const VEKMathTransformation& GetTransformation() const { return _placement; }

    VEKMathPointf operator*(const VEKMathPointf& point) const
    {
        return VEKMathPointf(_placement * VEKMathPoint(point));
    }
    VEKMathVectorf operator*(const VEKMathVectorf& vector) const
    {
        return VEKMathVectorf(_placement * VEKMathVector(vector));
    }

    /** With the vector on the left it is a row: this undoes a rigid placement's rotation. */
    friend VEKMathVectorf operator*(const VEKMathVectorf& vector, const VEK4x4Matrix& matrix)
    {
        const VEKMathVector row(vector);
        const VEKMathTransformation& placement = matrix._placement;
        return VEKMathVectorf(VEKMathVector(row.Dot(placement.GetFirstColumn()), row.Dot(placement.GetSecondColumn()),
                                            row.Dot(placement.GetThirdColumn())));
    }

private:
    ~VEK4x4Matrix() = default;

    VEKMathTransformation _placement;
    unsigned _references = 1;
};
