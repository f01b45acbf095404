/*
 * Inverts and composes affine maps by working on the columns of the matrix and on the translation,
 * which is the image of the origin.
 */
#include <math/VEKMathTransformation.h>

bool VEKMathTransformation::IsIdentity() const
{
    // Compared exactly, so a map that is off by rounding is not the identity.
    return GetFirstColumn() == VEKMathVector(1, 0, 0) && GetSecondColumn() == VEKMathVector(0, 1, 0) &&
           GetThirdColumn() == VEKMathVector(0, 0, 1) && GetVector() == VEKMathVector();
}

VEKMathTransformation VEKMathTransformation::Inverse() const
{
    const double determinant = GetFirstColumn().Dot(GetSecondColumn() ^ GetThirdColumn());
    if (determinant == 0)
        return {};

    // These three are the rows of the inverse matrix, by cofactors. The axis system below wants
    // columns, hence the regrouping by x, y and z. Doubling and then moving by (4, 0, 0) has
    // determinant 8 and top row (0.5, 0, 0), so the inverse moves by -2 along x.
    const VEKMathVector top = (GetSecondColumn() ^ GetThirdColumn()) / determinant;
    const VEKMathVector middle = (GetThirdColumn() ^ GetFirstColumn()) / determinant;
    const VEKMathVector bottom = (GetFirstColumn() ^ GetSecondColumn()) / determinant;
    const VEKMathVector back = -GetVector();
    return VEKMathTransformation(VEKMathAxis({top.Dot(back), middle.Dot(back), bottom.Dot(back)},
                                             {top.x, middle.x, bottom.x}, {top.y, middle.y, bottom.y},
                                             {top.z, middle.z, bottom.z}));
}

VEKMathTransformation VEKMathTransformation::operator*(const VEKMathTransformation& first) const
{
    // The origin goes through as a point and picks up this map's translation; the columns go
    // through as vectors and do not.
    return VEKMathTransformation(VEKMathAxis(*this * first._image.GetOrigin(), *this * first.GetFirstColumn(),
                                             *this * first.GetSecondColumn(), *this * first.GetThirdColumn()));
}
