#pragma once

#include <foundation/Handles.h>

/// Answered by an extract that watches for cells which it could mistake for its own. It does from the first query on.
class VEK_API VEKIKFLExtractNamingAmbiguity : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLExtractNamingAmbiguity, VEKBaseUnknown);
};

VEK_DECLARE_HANDLE(VEKIKFLExtractNamingAmbiguity);
