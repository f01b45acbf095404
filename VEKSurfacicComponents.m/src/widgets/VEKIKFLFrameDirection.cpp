/*
 * Defines the interface through which a direction handles its frame.
 */
#include <quorlith/widgets/VEKIKFLFrameDirection.h>

VEK_IMPLEMENT_INTERFACE(VEKIKFLFrameDirection, VEKBaseUnknown, "{4D81689E-6271-11D2-ABDF-006094B9ADCE}");
