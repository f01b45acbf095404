#pragma once

#include <model/VEKISpecObject.h>
#include <quorlith/Export.h>

class VEKMathPlane;

/// Decides how large the part's planes and axis systems are shown.
class QUORLITH_API VEKKFLInfiniteElementServices
{
public:
    VEKKFLInfiniteElementServices() = delete;

    /// With `compute`, gives each of them that has no box one of a fixed size; without, takes every box away, so that
    /// they follow the view again. Fails only without an editor.
    static HRESULT ZoomAllInfiniteElement(int compute);

    /// A box that is already there stays.
    static void UpdateBoundingBox(VEKISpecObject_var feature);
    static void FillInDataFromSpec(VEKISpecObject_var feature);

    /// The plane of the feature's first face, when that face is flat.
    static HRESULT GetMathPlaneFromSpec(const VEKISpecObject_var& feature, VEKMathPlane& oPlane);

    /// Has the feature drawn anew.
    static HRESULT UpdateVisuSpec(const VEKISpecObject_var& feature);
};
