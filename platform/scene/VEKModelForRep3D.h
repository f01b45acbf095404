#pragma once

#include <scene/VEK3DRep.h>

/// Carries a representation into an interactive set of objects.
class VEK_API VEKModelForRep3D : public VEKBaseUnknown
{
    VEK_CLASS(VEKModelForRep3D, VEKBaseUnknown);

    /// This object becomes the representation's model.
    void SetRep(VEKRef<VEK3DRep> rep);
    VEK3DRep* GetRep() const { return _rep.Get(); }

private:
    VEKRef<VEK3DRep> _rep;
};
