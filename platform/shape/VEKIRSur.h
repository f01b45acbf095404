#pragma once

#include <model/VEKISpecObject.h>
#include <topology/VEKCell.h>

/// A face of a feature's result, picked or featurized.
class VEK_API VEKIRSur : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIRSur, VEKBaseUnknown);

    virtual VEKISpecObject_var GetFeature() const = 0;
    virtual VEKListPtrVEKCell GetFaces() const = 0;
};

using VEKIRSur_var = VEKVar<VEKIRSur>;
