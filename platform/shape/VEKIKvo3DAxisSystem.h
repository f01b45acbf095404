#pragma once

#include <foundation/Handles.h>
#include <math/VEKMathAxis.h>

/// An axis system feature. Its result is one edge for each axis.
class VEK_API VEKIKvo3DAxisSystem : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKvo3DAxisSystem, VEKBaseUnknown);

    virtual VEKMathAxis GetMathAxis() const = 0;
    virtual void SetMathAxis(const VEKMathAxis& axis) = 0;
    virtual HRESULT IsCurrent(VEKBoolean& oCurrent) const = 0;
    /// The X, Y or Z axis (1, 2, 3) as an object that answers VEKIFeaturize; empty before the first update.
    virtual VEKBaseUnknown_var GetAxisBRep(int axis) const = 0;
};

using VEKIKvo3DAxisSystem_var = VEKVar<VEKIKvo3DAxisSystem>;
