/*
 * Holds three plain pointers that belong to one menu entry: its command, the notification that it
 * sends and the one to launch. Nothing here deletes them, and a getter fails when its pointer is
 * null.
 */
#include <quorlith/menus/VEKGuiCommandStackCallBacksData.h>

namespace {

template <class Object>
HRESULT HandOut(Object*& oPointer, Object* pointer)
{
    // The output is written on failure too, so the caller's variable then holds null and no older
    // pointer.
    oPointer = pointer;
    return pointer ? S_OK : E_FAIL;
}

} // namespace

VEKGuiCommandStackCallBacksData::VEKGuiCommandStackCallBacksData(VEKCommand* command, VEKNotification* notification,
                                                                 VEKNotification* notificationToLaunch)
    : _command(command), _notification(notification), _notificationToLaunch(notificationToLaunch)
{}

HRESULT VEKGuiCommandStackCallBacksData::GetCommand(VEKCommand*& oCommand) const
{
    return HandOut(oCommand, _command);
}

HRESULT VEKGuiCommandStackCallBacksData::GetNotification(VEKNotification*& oNotification) const
{
    return HandOut(oNotification, _notification);
}

HRESULT VEKGuiCommandStackCallBacksData::GetNotificationToLaunch(VEKNotification*& oNotification) const
{
    return HandOut(oNotification, _notificationToLaunch);
}
