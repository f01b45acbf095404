/*
 * Lets a notification hand itself to the cleaner while it is still being constructed, when its
 * maker asks for that.
 */
#include <commands/VEKNotification.h>

#include <commands/VEKTransaction.h>

VEKNotification::VEKNotification(int deletion)
{
    if (deletion == VEKNotificationDeleteOn)
        VEKCleaner::DeleteOnTransactionEnd(this);
}
