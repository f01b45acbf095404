/*
 * Implements the interface through which items and categories tell their priority.
 */
#include <quorlith/menus/VEKIKFLCtxComponentPriority.h>

VEK_IMPLEMENT_INTERFACE(VEKIKFLCtxComponentPriority, VEKBaseUnknown, "{BAE54DF6-6951-451E-8E43-55C310DA7F63}");
