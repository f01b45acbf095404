#pragma once

#include <shape/VEKIKvo3DBehavior.h>

/// Questions about sketches.
class VEKFiqRestrictedServices
{
public:
    /// 1 for a sketch that is cut off from its support.
    static int IsADatum(const VEKIKvo3DBehavior_var& sketch) { return sketch && sketch->IsADatum() == S_OK; }
};
