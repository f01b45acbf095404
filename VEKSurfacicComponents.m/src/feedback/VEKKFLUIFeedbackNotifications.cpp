/*
 * Defines the feedback notifications: one carries a contextual menu that can be replaced between
 * sendings, and two others collect the features whose representations are to be removed or
 * replaced.
 */
#include <quorlith/feedback/VEKKFLUIFeedbackNotifications.h>

#include <widgets/VEKDlgContextualMenu.h>

QUORLITH_FEEDBACK_NOTIFICATIONS(QUORLITH_IMPLEMENT_PLAIN_NOTIFICATION)

VEK_IMPLEMENT_COMPONENT(VEKKFLUIContextNotification, VEKNotification);
VEK_IMPLEMENT_COMPONENT(VEKKFLUIRepRemoveNotification, VEKNotification);
VEK_IMPLEMENT_COMPONENT(VEKKFLUIRepReplaceNotification, VEKNotification);

VEKKFLUIContextNotification::VEKKFLUIContextNotification(VEKDlgContextualMenu* menu) : _menu(menu) {}

void VEKKFLUIContextNotification::SetContextualMenu(VEKDlgContextualMenu* menu)
{
    _menu = menu;
}

void VEKKFLUIRepRemoveNotification::AppendSpecToRemove(VEKISpecObject_var feature)
{
    // A null feature is dropped without a word, so the list gets no empty entries from here.
    if (feature)
        _features.Append(std::move(feature));
}

void VEKKFLUIRepReplaceNotification::AppendSpecToReplace(VEKISpecObject_var feature)
{
    if (feature)
        _features.Append(std::move(feature));
}
