/*
 * Expands one component definition, with VEKNotification as base, per class in
 * VEK_ASSISTANT_NOTIFICATIONS.
 */
#include <quorlith/workbench/VEKQONUIAssistantFeatureNotifications.h>

#define IMPLEMENT(Class) VEK_IMPLEMENT_COMPONENT(Class, VEKNotification);
VEK_ASSISTANT_NOTIFICATIONS(IMPLEMENT)
