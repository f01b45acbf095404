/*
 * Implements four notification components on top of VEKNotification, one of which collects spec
 * objects that are to be removed.
 */
#include <quorlith/widgets/VEKKFLUISelectorNotifications.h>

VEK_IMPLEMENT_COMPONENT(VEKKFLUISelectorRemoveNotification, VEKNotification);
VEK_IMPLEMENT_COMPONENT(VEKKFLUIDefaultSelNotification, VEKNotification);
VEK_IMPLEMENT_COMPONENT(VEKKFLUINoSelectionNotification, VEKNotification);
VEK_IMPLEMENT_COMPONENT(VEKKFLUISelectionChainNotification, VEKNotification);

void VEKKFLUISelectorRemoveNotification::AppendSpecToRemove(VEKISpecObject_var feature)
{
    // A null feature is ignored without an error, so callers need no test.
    if (feature)
        _features.Append(std::move(feature));
}
