#pragma once

#include <model/VEKISpecObject.h>

/// The side of a part's container that makes wireframe and surface features. They have no father yet.
class VEK_API VEKIKFLFactory : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLFactory, VEKBaseUnknown);

    /// The datums have no result yet.
    virtual VEKISpecObject_var CreatePointDatum() = 0;
    virtual VEKISpecObject_var CreateCurveDatum() = 0;
    virtual VEKISpecObject_var CreateSurfaceDatum() = 0;
    virtual VEKISpecObject_var CreateVolumeDatum() = 0;

    /// Empty when no library has declared the type.
    virtual VEKISpecObject_var CreateExtract(const VEKISpecObject_var& support, int propagation) = 0;
};

using VEKIKFLFactory_var = VEKVar<VEKIKFLFactory>;
