/*
 * Makes a notification that carries the header name of the command to start.
 */
#include <quorlith/menus/VEKGuiCommandStackDefaultVisuNotification.h>

VEK_IMPLEMENT_COMPONENT(VEKGuiCommandStackDefaultVisuNotification, VEKNotification);

VEKGuiCommandStackDefaultVisuNotification::VEKGuiCommandStackDefaultVisuNotification(const VEKString& headerName)
    : _headerName(headerName)
{}
