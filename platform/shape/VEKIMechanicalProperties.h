#pragma once

#include <foundation/Handles.h>

/// Whether the user has switched a feature off. An inactive feature is not drawn.
class VEK_API VEKIMechanicalProperties : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIMechanicalProperties, VEKBaseUnknown);

    virtual int IsInactive() const = 0;
    virtual void SetInactive(bool inactive) = 0;
};

using VEKIMechanicalProperties_var = VEKVar<VEKIMechanicalProperties>;
