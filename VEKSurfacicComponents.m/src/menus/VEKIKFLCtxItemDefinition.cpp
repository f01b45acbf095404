/*
 * Implements the interface that gives access to an external item's definition.
 */
#include <quorlith/menus/VEKIKFLCtxItemDefinition.h>

VEK_IMPLEMENT_INTERFACE(VEKIKFLCtxItemDefinition, VEKBaseUnknown, "{63AF3E93-E56C-4B6D-9281-E0A39DA69D04}");
