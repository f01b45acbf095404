#pragma once

#include <foundation/Handles.h>

class VEKMathLine;
class VEKMathPoint;

VEK_DECLARE_HANDLE(VEKIKFLAxisLineVisuServices);

/// What the display needs of an axis line.
class VEK_API VEKIKFLAxisLineVisuServices : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLAxisLineVisuServices, VEKBaseUnknown);

    /// With `oAutomatic` set, the line is to be shown between the two points only.
    virtual HRESULT GetAxisLine(VEKMathPoint& oStart, VEKMathPoint& oEnd, VEKMathLine& oLine,
                                VEKBoolean& oAutomatic) = 0;
    /// Has the line drawn anew; when forced, even though it has not changed.
    virtual HRESULT UpdateVisualization(VEKBoolean force) = 0;
};
