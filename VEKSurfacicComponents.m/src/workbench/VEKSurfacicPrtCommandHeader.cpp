/*
 * Names VEKZEBUIModelHeader as component base, passing over the template between.
 */
#include <workbench/VEKSurfacicPrtCommandHeader.h>

VEK_IMPLEMENT_COMPONENT(VEKSurfacicPrtCommandHeader, VEKZEBUIModelHeader);
