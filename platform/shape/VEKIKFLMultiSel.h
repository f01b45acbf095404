#pragma once

#include <model/VEKISpecObject.h>

/// One operation applied to several elements: a feature whose members are the results.
class VEK_API VEKIKFLMultiSel : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLMultiSel, VEKBaseUnknown);

    /// Members beyond that number are left over from a longer selection.
    virtual int GetNumberOfElements() const = 0;
    virtual VEKListValVEKISpecObject_var GetElements() const = 0;
};

using VEKIKFLMultiSel_var = VEKVar<VEKIKFLMultiSel>;
