/*
 * Registers a removal notification and collects its features, leaving out null ones.
 */
#include <quorlith/widgets/VEKKFLUIRemoveNotification.h>

VEK_IMPLEMENT_COMPONENT(VEKKFLUIRemoveNotification, VEKNotification);

void VEKKFLUIRemoveNotification::AppendSpecToRemove(const VEKISpecObject_var& feature)
{
    if (feature)
        _features.Append(feature);
}
