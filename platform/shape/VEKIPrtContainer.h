#pragma once

#include <model/VEKISpecObject.h>

/// The container of a part's features.
class VEK_API VEKIPrtContainer : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIPrtContainer, VEKBaseUnknown);

    /// Empty once the document is closed.
    virtual VEKISpecObject_var GetPart() const = 0;
    /// It answers VEKGeoFactory.
    virtual VEKBaseUnknown_var GetGeometricContainer() const = 0;
};

using VEKIPrtContainer_var = VEKVar<VEKIPrtContainer>;
