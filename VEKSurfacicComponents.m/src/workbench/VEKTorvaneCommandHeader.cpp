/*
 * Registers the torvane command header as a component on top of VEKCommandHeader.
 */
#include <quorlith/workbench/VEKTorvaneCommandHeader.h>

VEK_IMPLEMENT_COMPONENT(VEKTorvaneCommandHeader, VEKCommandHeader);
