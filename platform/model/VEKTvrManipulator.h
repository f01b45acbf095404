#pragma once

#include <foundation/VEKBaseUnknown.h>
#include <model/VEKTvr.h>

/// The values that a user may give a parameter, and the step of its spinner, in stored units. Parameters may share one.
class VEK_API VEKTvrManipulator : public VEKBaseUnknown
{
    VEK_CLASS(VEKTvrManipulator, VEKBaseUnknown);

    void SetRange(double lower, VEKTvr::Bound lowerKind, double upper, VEKTvr::Bound upperKind)
    {
        _lower = {lower, lowerKind};
        _upper = {upper, upperKind};
    }
    bool Allows(double value) const
    {
        return _lower.Allows(value - _lower.value) && _upper.Allows(_upper.value - value);
    }

    void SetStep(double step) { _step = step; }
    double GetStep() const { return _step; }

private:
    struct End
    {
        double value;
        VEKTvr::Bound kind;

        bool Allows(double margin) const
        {
            return kind == VEKTvr::Unbounded || margin > 0 || (margin == 0 && kind == VEKTvr::Included);
        }
    };

    End _lower = {0, VEKTvr::Unbounded};
    End _upper = {0, VEKTvr::Unbounded};
    double _step = 1;
};
