#pragma once

#include <foundation/VEKList.h>
#include <quorlith/Export.h>

class VEKCommand;
class VEKNotification;

/// Ties a menu entry to what it launches: when `command` sends `notification`, send `notificationToLaunch`.
/// The record owns none of the three.
class QUORLITH_API VEKGuiCommandStackCallBacksData
{
public:
    VEKGuiCommandStackCallBacksData(VEKCommand* command, VEKNotification* notification,
                                    VEKNotification* notificationToLaunch);

    /// Each writes its pointer, null included, and answers E_FAIL when it is null.
    HRESULT GetCommand(VEKCommand*& oCommand) const;
    HRESULT GetNotification(VEKNotification*& oNotification) const;
    HRESULT GetNotificationToLaunch(VEKNotification*& oNotification) const;

private:
    VEKCommand* _command;
    VEKNotification* _notification;
    VEKNotification* _notificationToLaunch;
};

/// The list does not delete its records.
using VEKListPtrVEKGuiCommandStackCallBacksData = VEKList<VEKGuiCommandStackCallBacksData*>;
