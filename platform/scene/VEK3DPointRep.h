#pragma once

#include <scene/VEK3DCustomRep.h>

/// One point, shown by a symbol of VEK3DMarkerGP.
class VEK_API VEK3DPointRep : public VEK3DCustomRep
{
    VEK_CLASS(VEK3DPointRep, VEK3DCustomRep);

    VEK3DPointRep(const VEKMathPointf& point, int symbol);
};
