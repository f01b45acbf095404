/*
 * Gives points and vectors of both precisions one storage and one set of operators. The two
 * algebra templates derive from the coordinates and take the concrete class as a parameter, so
 * their operators answer that class and not a base. The concrete class must therefore derive from
 * the algebra that names it, and be constructible from three scalars. Points and vectors stay
 * distinct: two points differ by a vector, a point plus a vector is a point, and no sum of two
 * points is defined.
 */
#pragma once

#include <cmath>

/// Three Cartesian coordinates: what points and vectors of either precision have in common.
template <class Scalar>
class VEKMathCoordinates
{
public:
    Scalar x = 0;
    Scalar y = 0;
    Scalar z = 0;

    constexpr VEKMathCoordinates() = default;
    constexpr VEKMathCoordinates(Scalar first, Scalar second, Scalar third) : x(first), y(second), z(third) {}

    /// Changes the precision.
    template <class Other>
    constexpr explicit VEKMathCoordinates(const VEKMathCoordinates<Other>& other)
        : x(static_cast<Scalar>(other.x)), y(static_cast<Scalar>(other.y)), z(static_cast<Scalar>(other.z))
    {}

    constexpr Scalar GetX() const { return x; }
    constexpr Scalar GetY() const { return y; }
    constexpr Scalar GetZ() const { return z; }

    constexpr void GetCoord(Scalar& first, Scalar& second, Scalar& third) const
    {
        first = x;
        second = y;
        third = z;
    }

    // Exact, without tolerance: results that differ by rounding are unequal, 0 equals -0, and a
    // NaN coordinate makes an object unequal even to itself.
    constexpr bool operator==(const VEKMathCoordinates&) const = default;
};

/// The algebra of a vector of either precision. `*` between vectors is the dot product, `^` the vector product.
template <class Vector, class Scalar>
class VEKMathVectorAlgebra : public VEKMathCoordinates<Scalar>
{
public:
    using VEKMathCoordinates<Scalar>::VEKMathCoordinates;

    constexpr Scalar Dot(const Vector& other) const
    {
        return this->x * other.x + this->y * other.y + this->z * other.z;
    }

    // Right-handed, so the order matters: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), and swapping
    // them gives (0, 0, -1).
    constexpr Vector Cross(const Vector& other) const
    {
        return {this->y * other.z - this->z * other.y, this->z * other.x - this->x * other.z,
                this->x * other.y - this->y * other.x};
    }

    constexpr Scalar SquareNorm() const { return this->x * this->x + this->y * this->y + this->z * this->z; }
    Scalar Norm() const { return std::sqrt(SquareNorm()); }

    /// Scales to length 1. A vector without a direction becomes (1, 0, 0), so no NaN ever comes out.
    void Normalize()
    {
        const Scalar norm = Norm();
        // The first test rejects a zero or NaN norm, the second an infinite one. The norm comes
        // from squares, so coordinates whose squares underflow to zero or overflow take the
        // fallback too. Otherwise (3, 0, 4) has norm 5 and becomes (0.6, 0, 0.8).
        if (norm > 0 && std::isfinite(norm))
            Self() = Self() / norm;
        else
            Self() = Vector(1, 0, 0);
    }

    /// The angle to another vector, from 0 to pi; 0 when either is null.
    Scalar GetAngleTo(const Vector& other) const { return std::atan2(Cross(other).Norm(), Dot(other)); }

    constexpr Vector& operator+=(const Vector& other) { return Self() = Self() + other; }
    constexpr Vector& operator-=(const Vector& other) { return Self() = Self() - other; }

    friend constexpr Vector operator+(const Vector& a, const Vector& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector operator-(const Vector& a, const Vector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector operator-(const Vector& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector operator*(const Vector& a, Scalar k) { return {a.x * k, a.y * k, a.z * k}; }
    friend constexpr Vector operator*(Scalar k, const Vector& a) { return a * k; }
    friend constexpr Vector operator/(const Vector& a, Scalar k) { return {a.x / k, a.y / k, a.z / k}; }
    // The result is a scalar, so `a * b * c` scales c by the dot product of a and b.
    friend constexpr Scalar operator*(const Vector& a, const Vector& b) { return a.Dot(b); }
    // C++ ranks `^` below `+`, `-`, `/` and `==`, so a vector product inside a larger expression
    // needs its own parentheses, as in `(a ^ b) / k`.
    friend constexpr Vector operator^(const Vector& a, const Vector& b) { return a.Cross(b); }

private:
    // The cast is valid only because Vector itself derives from this class.
    constexpr Vector& Self() { return static_cast<Vector&>(*this); }
};

/// The algebra of a point of either precision: points differ by vectors and move along them.
template <class Point, class Vector, class Scalar>
class VEKMathPointAlgebra : public VEKMathCoordinates<Scalar>
{
public:
    using VEKMathCoordinates<Scalar>::VEKMathCoordinates;

    constexpr Scalar SquareDistanceTo(const Point& other) const
    {
        // The cast restores the concrete point, which lets the friend operator- apply; its result
        // is a vector, and SquareNorm exists only there.
        return (other - static_cast<const Point&>(*this)).SquareNorm();
    }

    Scalar DistanceTo(const Point& other) const { return std::sqrt(SquareDistanceTo(other)); }

    constexpr Point& operator+=(const Vector& move)
    {
        Point& self = static_cast<Point&>(*this);
        return self = self + move;
    }

    friend constexpr Point operator+(const Point& p, const Vector& v) { return {p.x + v.x, p.y + v.y, p.z + v.z}; }
    friend constexpr Point operator-(const Point& p, const Vector& v) { return {p.x - v.x, p.y - v.y, p.z - v.z}; }
    friend constexpr Vector operator-(const Point& a, const Point& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
};
