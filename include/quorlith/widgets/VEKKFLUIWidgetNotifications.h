#pragma once

#include <quorlith/PlainNotification.h>

/// The input widgets' notifications that carry no data. Each belongs to the widget that sends it.
#define QUORLITH_WIDGET_NOTIFICATIONS(ROW)                                                                             \
    /* Any input widget: its menu is about to be filled; it has become the active field. */                            \
    ROW(VEKKFLUICmdStackFrameCtxMenuActivation)                                                                        \
    ROW(VEKKFLUISelectorActivateNotification)                                                                          \
    /* The selector list: three of its buttons, and a change of its selection. */                                      \
    ROW(VEKKFLUIAddAfterNotification)                                                                                  \
    ROW(VEKKFLUIAddBeforeNotification)                                                                                 \
    ROW(VEKKFLUIReplaceNotification)                                                                                   \
    ROW(VEKKFLUIFrameSelNotification)                                                                                  \
    /* For the lists of other libraries. */                                                                            \
    ROW(VEKKFLUIChangeNotification)                                                                                    \
    ROW(VEKKFLUICheckNotification)                                                                                     \
    /* The multi selector: its panel opens; its panel was closed. */                                                   \
    ROW(VEKKFLUIPushBagButtonNotification)                                                                             \
    ROW(VEKKFLUIPushCloseButtonNotification)

QUORLITH_WIDGET_NOTIFICATIONS(QUORLITH_DECLARE_PLAIN_NOTIFICATION)
