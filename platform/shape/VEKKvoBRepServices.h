#pragma once

#include <model/VEKISpecAttrAccess.h>
#include <shape/VEKShapeTypes.h>

/// Questions about B-rep features.
class VEKKvoBRepServices
{
public:
    /// The inverse modes.
    static constexpr int Inverted = 0;
    static constexpr int NotInverted = 1;

    /// Any other feature, and an empty one, is not inverted.
    static int GetFeatureBrepInverseMode(const VEKISpecObject_var& feature)
    {
        const VEKISpecAttrAccess_var attributes = feature;
        return attributes && attributes->IsValuated(VEKShapeAttr::InverseMode)
                   ? attributes->GetInteger(VEKShapeAttr::InverseMode)
                   : NotInverted;
    }

    /// True for a B-rep feature and for what one aggregates.
    static bool IsInsideBRepFeature(VEKISpecObject_var feature)
    {
        while (feature && !feature->IsSubTypeOf(VEKShapeType::BRep))
            feature = feature->GetFather();
        return static_cast<bool>(feature);
    }
};
