#pragma once

#include <quorlith/Export.h>
#include <scene/VEK3DBagRep.h>

/// Holds one representation, placed as the current editor places its document, for an interactive set of objects.
///
/// It answers VEKIWydRepsContainer. The holder shares the representation, which ends with it unless somebody else
/// holds it too.
class QUORLITH_API VEKWyd3DISO : public VEKBaseUnknown
{
    VEK_DECLARE_CLASS(VEKWyd3DISO);

    explicit VEKWyd3DISO(VEK3DRep* rep = nullptr);
    VEKWyd3DISO(const VEKWyd3DISO&) = delete;
    VEKWyd3DISO& operator=(const VEKWyd3DISO&) = delete;

    /// The bag around the held representation, with this holder as its model; null when nothing is held.
    VEK3DRep* GetRep();

    /// Hands the previous representation to the caller. Null lets go of both it and the bag, and answers none.
    VEKRef<VEK3DRep> SetRep(VEK3DRep* rep);

    VEK3DRep* GetAttachedRep() const { return _rep; }

private:
    void BuildRepBag();

    VEKWeak<VEK3DRep> _rep;
    VEKRef<VEK3DBagRep> _bag;
};
