#pragma once

#include <model/VEKISpecObject.h>

/// The root feature of a part.
class VEK_API VEKIPrtPart : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIPrtPart, VEKBaseUnknown);

    /// The part's own body, which answers VEKIShapeInOutAccess.
    virtual VEKISpecObject_var GetMainTool() const = 0;

    /// The feature after which, or the tool into which, new features go. When it is removed, the one before it
    /// takes its place. An empty or removed feature is ignored.
    virtual VEKISpecObject_var GetCurrentFeature() const = 0;
    virtual void SetCurrentFeature(const VEKISpecObject_var& feature) = 0;

    /// The feature in whose attributes commands keep the user's defaults.
    virtual VEKISpecObject_var GetDefaultValuesBag() const = 0;
};

using VEKIPrtPart_var = VEKVar<VEKIPrtPart>;
