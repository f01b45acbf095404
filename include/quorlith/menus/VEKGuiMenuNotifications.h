/*
 * Keeps the names of the menu notifications in one list macro, which applies whatever macro it is
 * given to each name in turn, and then expands that list once to declare them. A new notification
 * is added as one more X line, and each line but the last needs its closing backslash, or the list
 * ends there.
 */
#pragma once

#include <quorlith/PlainNotification.h>

/// What the menu entries without data launch. The selector frame handles the first two; the others are for the
/// concrete commands.
#define QUORLITH_MENU_NOTIFICATIONS(X)                                                                                 \
    X(VEKGuiCommandStackGoToProfileNotification)                                                                       \
    X(VEKGuiCommandStackRemoveUnusedCtxFeatsNotification)                                                              \
    X(VEKGuiCommandStackCheckerNotification)                                                                           \
    X(VEKKFLUICoordinatesNotification)                                                                                 \
    X(VEKKFLUIRotationNotification)                                                                                    \
    X(VEKKFLUIAddModeOnceMenuNotification)                                                                             \
    X(VEKKFLUIRemoveModeOnceMenuNotification)                                                                          \
    X(VEKKFLUIDefaultOriginNotification)                                                                               \
    X(VEKKFLUIDefaultExtremityNotification)                                                                            \
    X(VEKKFLUISwapExtremitiesNotification)                                                                             \
    X(VEKKFLUIGotoMenuNotification)

// The first entry becomes
// QUORLITH_DECLARE_PLAIN_NOTIFICATION(VEKGuiCommandStackGoToProfileNotification), and so on down
// the list. Nothing separates the entries, so the macro passed in must complete its own
// declaration. The list stays defined after this line, so an including file can expand it again
// with another macro.
QUORLITH_MENU_NOTIFICATIONS(QUORLITH_DECLARE_PLAIN_NOTIFICATION)
