#pragma once

#include <foundation/Handles.h>

/// Who ends a notification: the argument of its constructor.
inline constexpr int VEKNotificationDeleteOff = 0; ///< Its maker.
inline constexpr int VEKNotificationDeleteOn = -1; ///< Itself, at the end of the transaction; it must be made by new.

/// A message that climbs the command tree. Its class, or its very address, says what happened.
class VEK_API VEKNotification : public VEKBaseUnknown
{
    VEK_CLASS(VEKNotification, VEKBaseUnknown);

    explicit VEKNotification(int deletion = VEKNotificationDeleteOff);

    /// The name under which commands subscribe to it: that of its class.
    const char* GetNotificationName() const { return IsA(); }
};
