#pragma once

#include <foundation/VEKDictionary.h>

VEK_DECLARE_HANDLE(VEKIKFLUIRep);

/// Marks an object as feedback of the workbench, so that a picked path can be searched for it.
class VEK_API VEKIKFLUIRep : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLUIRep, VEKBaseUnknown);
};

template <class Class>
class TIE_VEKIKFLUIRep final : public VEKTie<VEKIKFLUIRep, Class>
{};
