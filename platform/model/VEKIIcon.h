#pragma once

#include <foundation/Handles.h>
#include <foundation/VEKString.h>

/// Offered by the features whose type has an icon.
class VEK_API VEKIIcon : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIIcon, VEKBaseUnknown);

    virtual void GetIconName(VEKUnicodeString& oName) const = 0;
};

using VEKIIcon_var = VEKVar<VEKIIcon>;
