#pragma once

#include <foundation/Export.h>
#include <math/VEKMathAxis.h>

/// An affine map: a 3x3 matrix followed by a translation. The default is the identity.
class VEK_API VEKMathTransformation
{
public:
    VEKMathTransformation() = default;
    explicit VEKMathTransformation(const VEKMathVector& translation) : _image(VEKMathPoint(translation)) {}

    /// Carries the model's axis system onto the given one: its directions are the columns of the matrix.
    explicit VEKMathTransformation(const VEKMathAxis& image) : _image(image) {}

    const VEKMathVector& GetFirstColumn() const { return _image.GetFirstDirection(); }
    const VEKMathVector& GetSecondColumn() const { return _image.GetSecondDirection(); }
    const VEKMathVector& GetThirdColumn() const { return _image.GetThirdDirection(); }
    VEKMathVector GetVector() const { return VEKMathVector(_image.GetOrigin()); }

    bool IsIdentity() const;

    /// A map that flattens space has no inverse and answers the identity.
    VEKMathTransformation Inverse() const;

    /// Vectors are not translated.
    VEKMathVector operator*(const VEKMathVector& vector) const
    {
        return GetFirstColumn() * vector.x + GetSecondColumn() * vector.y + GetThirdColumn() * vector.z;
    }

    VEKMathPoint operator*(const VEKMathPoint& point) const
    {
        return _image.GetOrigin() + *this * VEKMathVector(point);
    }

    /// The map that applies `first`, then this one.
    VEKMathTransformation operator*(const VEKMathTransformation& first) const;

private:
    VEKMathAxis _image;
};
