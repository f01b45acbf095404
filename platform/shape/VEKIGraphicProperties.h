#pragma once

#include <foundation/Handles.h>

/// The lasting show state of a feature, as a plain yes or no.
class VEK_API VEKIGraphicProperties : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIGraphicProperties, VEKBaseUnknown);

    virtual int IsShown() const = 0;
    virtual void SetShown(int shown) = 0;
};

using VEKIGraphicProperties_var = VEKVar<VEKIGraphicProperties>;
