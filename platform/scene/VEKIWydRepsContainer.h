#pragma once

#include <foundation/VEKDictionary.h>

class VEK3DRep;

VEK_DECLARE_HANDLE(VEKIWydRepsContainer);

/// An element of an interactive set of objects whose drawing can be exchanged.
class VEK_API VEKIWydRepsContainer : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIWydRepsContainer, VEKBaseUnknown);

    /// Lends what is to be drawn, or null.
    virtual VEK3DRep* GetRep() = 0;
    /// Shares the new representation and hands the previous one to the caller.
    virtual VEKRef<VEK3DRep> SetRep(VEK3DRep* rep) = 0;
};

template <class Class>
class TIE_VEKIWydRepsContainer final : public VEKTie<VEKIWydRepsContainer, Class>
{
    VEK3DRep* GetRep() override { return this->Target().GetRep(); }
    VEKRef<VEK3DRep> SetRep(VEK3DRep* rep) override { return this->Target().SetRep(rep); }
};
