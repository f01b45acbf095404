/*
 * Registers the hybrid part header class with VEKCommandHeader as its base.
 */
#include <quorlith/workbench/VEKHybridPartCommandHeader.h>

VEK_IMPLEMENT_COMPONENT(VEKHybridPartCommandHeader, VEKCommandHeader);
