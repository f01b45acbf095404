#pragma once

#include <foundation/Handles.h>
#include <math/VEKMathDirection.h>
#include <math/VEKMathPoint.h>

/// A feature that knows the best place, and direction, from which to point at it.
class VEK_API VEKICharacteristicGeomElem : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKICharacteristicGeomElem, VEKBaseUnknown);

    virtual VEKMathPoint GetCharacteristicPoint() const = 0;
    virtual VEKMathDirection GetCharacteristicDirection() const = 0;
};

using VEKICharacteristicGeomElem_var = VEKVar<VEKICharacteristicGeomElem>;
