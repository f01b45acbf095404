#pragma once

#include <foundation/Handles.h>

/// A feature that may turn the orientation of its element round.
class VEK_API VEKIKFLInverse : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLInverse, VEKBaseUnknown);

    static constexpr int Inverted = -1;

    virtual int GetOrientation() const = 0;
};

using VEKIKFLInverse_var = VEKVar<VEKIKFLInverse>;
