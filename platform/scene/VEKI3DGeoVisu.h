#pragma once

#include <scene/VEK3DRep.h>

VEK_DECLARE_HANDLE(VEKI3DGeoVisu);

/// An object that can be drawn.
///
/// Cells answer it with a VEK3DCustomRep and bodies with a VEK3DGeomRep, whose model is the cell or the body.
class VEK_API VEKI3DGeoVisu : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKI3DGeoVisu, VEKBaseUnknown);

    /// A new representation at each call; none when there is nothing to see.
    virtual VEKRef<VEK3DRep> BuildRep() = 0;
};
