/*
 * Declares a family of notification classes from one macro list: the list takes another macro as
 * its argument and applies it to each name.
 */
#pragma once

#include <quorlith/PlainNotification.h>

/// What the entries of a direction frame's menu launch, in the order of the frame's modes.
#define QUORLITH_DIRECTION_MODE_NOTIFICATIONS(X)                                                                       \
    X(VEKKFLUIFraDirEditComponentsNotification)                                                                        \
    X(VEKKFLUIFraDirXAxisNotification)                                                                                 \
    X(VEKKFLUIFraDirYAxisNotification)                                                                                 \
    X(VEKKFLUIFraDirZAxisNotification)                                                                                 \
    X(VEKKFLUIFraDirLocalXAxisNotification)                                                                            \
    X(VEKKFLUIFraDirLocalYAxisNotification)                                                                            \
    X(VEKKFLUIFraDirLocalZAxisNotification)                                                                            \
    X(VEKKFLUIFraDirCompassDirNotification)

// A name added to the list gets its class here without another edit. Its position matters: with
// modes counted from 1, the X axis is 2 and the compass 8, so a name inserted earlier shifts those
// after it.
QUORLITH_DIRECTION_MODE_NOTIFICATIONS(QUORLITH_DECLARE_PLAIN_NOTIFICATION)
