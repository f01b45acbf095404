/*
 * Checks the vector, plane, line and transformation classes on small cases that can be worked out
 * by hand, including degenerate input such as zero or parallel directions. Results that involve
 * rounding are compared within a tolerance.
 */
#include <math/VEK4x4Matrix.h>
#include <math/VEKMathDirection2D.h>
#include <math/VEKMathDirectionf.h>
#include <math/VEKMathLine.h>
#include <math/VEKMathPlane.h>

#include <gtest/gtest.h>

namespace {

constexpr double Tolerance = 1e-12;

TEST(Math, DirectionsAreUnitAndNeverNaN)
{
    EXPECT_EQ(VEKMathDirection(0, 3, 4), VEKMathVector(0, 0.6, 0.8));
    // A zero vector has no direction, and dividing by its length would give NaN, so the x axis is
    // used instead.
    EXPECT_EQ(VEKMathDirection(0, 0, 0), VEKMathVector(1, 0, 0));
    EXPECT_EQ(VEKMathDirectionf(VEKMathVector()), VEKMathVectorf(1, 0, 0));
    EXPECT_EQ(VEKMathDirection2D(0, 0).GetX(), 1);
}

TEST(Math, PlanesAreOrthonormalWhateverTheyAreGiven)
{
    const VEKMathPoint origin(1, 2, 3);
    // The part of the second direction along x is taken out, leaving (0, 5, 0), which is then
    // scaled to length 1.
    EXPECT_EQ(VEKMathPlane(origin, {2, 0, 0}, {1, 5, 0}).GetSecondDirection(), VEKMathVector(0, 1, 0));
    // The two directions are parallel, so their cross product is zero and a perpendicular has to
    // be chosen some other way.
    EXPECT_NEAR(VEKMathPlane(origin, {1, 1, 0}, {2, 2, 0}).GetNormal().Norm(), 1, Tolerance);
    for (const VEKMathVector normal : {VEKMathVector(4, 0, 0), VEKMathVector(0, 0, -1), VEKMathVector(1, 2, 3)})
        EXPECT_NEAR(VEKMathPlane(origin, normal).GetNormal().Dot(VEKMathDirection(normal)), 1, Tolerance);
    EXPECT_EQ(VEKMathPlane(origin, {0, 0, 1}).Project({7, 8, 9}), VEKMathPoint(7, 8, 3));
    EXPECT_EQ(VEKMathLine(origin, VEKMathPoint(1, 2, 5)).Project({7, 8, 9}), VEKMathPoint(1, 2, 9));
}

TEST(Math, TransformationsComposeAndInvert)
{
    // These axes are neither perpendicular nor of unit length, so a transpose would not serve as
    // the inverse.
    const VEKMathTransformation skew(VEKMathAxis({1, 2, 3}, {0, 2, 0}, {-1, 0, 1}, {0, 1, 4}));
    const VEKMathTransformation shift(VEKMathVector(1, 0, 0));
    const VEKMathPoint point(5, -6, 7);

    // The right factor acts first: the origin moves to (1, 0, 0), which the skew sends to (1, 2,
    // 3) + (0, 2, 0) = (1, 4, 3).
    EXPECT_EQ(skew * shift * VEKMathPoint(), VEKMathPoint(1, 4, 3));
    EXPECT_EQ(shift * VEKMathVector(0, 1, 0), VEKMathVector(0, 1, 0));
    EXPECT_NEAR((skew.Inverse() * (skew * point)).DistanceTo(point), 0, Tolerance);
    EXPECT_FALSE(shift.IsIdentity());
    EXPECT_TRUE((shift.Inverse() * shift).IsIdentity());
}

TEST(Math, ARowVectorUndoesTheRotationOfAPlacement)
{
    const VEK4x4Matrix quarterTurn({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {9, 9, 9});
    EXPECT_EQ(quarterTurn * VEKMathPointf(1, 0, 0), VEKMathPointf(9, 10, 9));
    // Multiplying from the left takes the dot product with each axis, which undoes a pure rotation
    // and leaves out the shift of 9.
    EXPECT_EQ(VEKMathVectorf(0, 1, 0) * quarterTurn, VEKMathVectorf(1, 0, 0));
}

} // namespace
