#pragma once

#include <scene/VEK3DCustomRep.h>

/// The symbol of a plane: a square whose side is in millimetres of the screen.
class VEK_API VEK3DPlanRep : public VEK3DCustomRep
{
    VEK_CLASS(VEK3DPlanRep, VEK3DCustomRep);

    VEK3DPlanRep(const VEKMathPointf& origin, const VEKMathVectorf& first, const VEKMathVectorf& second, float size);
};
