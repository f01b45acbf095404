#pragma once

#include <foundation/Handles.h>

VEK_DECLARE_HANDLE(VEKIMechanicalImportInternal);

/// Marks a datum that is a copy of a feature of its own part.
class VEK_API VEKIMechanicalImportInternal : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIMechanicalImportInternal, VEKBaseUnknown);
};
