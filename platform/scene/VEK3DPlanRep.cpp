/*
 * Wraps one VEK3DFixedPlanGP, made from the constructor's arguments, as the representation's
 * initial primitive.
 */
#include <scene/VEK3DPlanRep.h>

#include <scene/VEK3DFixedPlanGP.h>

VEK3DPlanRep::VEK3DPlanRep(const VEKMathPointf& origin, const VEKMathVectorf& first, const VEKMathVectorf& second,
                           float size)
    : VEK3DCustomRep(VEKMake<VEK3DFixedPlanGP>(origin, first, second, size), {})
{}
