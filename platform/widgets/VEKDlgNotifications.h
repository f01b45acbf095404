#pragma once

#include <commands/VEKNotification.h>

/// The notifications of the toolkit. Each widget owns one object of each class that it sends.
#define VEK_DIALOG_NOTIFICATIONS(ROW)                                                                                  \
    ROW(VEKDlgClickNotification)                                                                                       \
    ROW(VEKDlgDoubleClickNotification)                                                                                 \
    ROW(VEKDlgModifyNotification)                                                                                      \
    ROW(VEKDlgListSelectNotification)                                                                                  \
    ROW(VEKDlgListActivateNotification)                                                                                \
    ROW(VEKDlgMenuVisibilityNotification)                                                                              \
    ROW(VEKDlgMenuIActivateNotification)                                                                               \
    ROW(VEKDlgWindCloseNotification)                                                                                   \
    ROW(VEKDlgDiaOKNotification)                                                                                       \
    ROW(VEKDlgDiaCANCELNotification)                                                                                   \
    ROW(VEKDlgDiaCLOSENotification)

#define VEK_DECLARE_DIALOG_NOTIFICATION(Class)                                                                         \
    class VEK_API Class final : public VEKNotification                                                                 \
    {                                                                                                                  \
        VEK_CLASS(Class, VEKNotification);                                                                             \
    };
VEK_DIALOG_NOTIFICATIONS(VEK_DECLARE_DIALOG_NOTIFICATION)
#undef VEK_DECLARE_DIALOG_NOTIFICATION
