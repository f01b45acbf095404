#pragma once

#include <model/VEKISpecObject.h>

/// Answered by the component `Component`, for parts that keep their colours on nodes.
class VEK_API VEKIHykColorOnNodeServices : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIHykColorOnNodeServices, VEKBaseUnknown);

    static constexpr const char* Component = "HykColorOnNodeServices";

    /// Gives the feature the colours of its main input, and redraws it on request. Fails when it has none.
    virtual HRESULT InheritColors(const VEKISpecObject_var& feature, const VEKBoolean& redraw) = 0;
};

VEK_DECLARE_HANDLE(VEKIHykColorOnNodeServices);
