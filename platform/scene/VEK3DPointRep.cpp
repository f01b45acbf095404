/*
 * Wraps one marker, made from the point and symbol, as the initial primitive.
 */
#include <scene/VEK3DPointRep.h>

#include <scene/VEK3DMarkerGP.h>

VEK3DPointRep::VEK3DPointRep(const VEKMathPointf& point, int symbol)
    : VEK3DCustomRep(VEKMake<VEK3DMarkerGP>(point, symbol), {})
{}
