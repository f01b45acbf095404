/*
 * Makes VEKSurfacicUIModelFor3DRep known as a component derived from VEKModelForRep3D.
 */
#include <quorlith/commands/VEKSurfacicUIModelFor3DRep.h>

VEK_IMPLEMENT_COMPONENT(VEKSurfacicUIModelFor3DRep, VEKModelForRep3D);
