#pragma once

#include <math/VEKMathPoint.h>

/// The centre of gravity of weighted points. When nothing has any weight, it is the last point given.
class WeightedCentre
{
public:
    void Add(const VEKMathPoint& point, double weight)
    {
        _moment += VEKMathVector(point) * weight;
        _weight += weight;
        _last = point;
    }

    double GetWeight() const { return _weight; }
    VEKMathPoint Get() const { return _weight != 0 ? VEKMathPoint(_moment / _weight) : _last; }

private:
    VEKMathVector _moment;
    double _weight = 0;
    VEKMathPoint _last;
};
