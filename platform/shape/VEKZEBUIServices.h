#pragma once

#include <model/VEKISpecObject.h>
#include <shape/VEKIGraphicProperties.h>

/// What the part's commands ask about what the user sees.
class VEKZEBUIServices
{
public:
    /// False for an empty feature and for a hidden one.
    static bool IsSpecObjectVisible(const VEKISpecObject_var& feature)
    {
        const VEKIGraphicProperties_var properties = feature;
        return properties && properties->IsShown();
    }
};
