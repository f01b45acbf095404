/*
 * Makes a notification that carries the flags expansion mode it was built with.
 */
#include <quorlith/menus/VEKGuiCommandStackFlagsExpansionNotification.h>

VEK_IMPLEMENT_COMPONENT(VEKGuiCommandStackFlagsExpansionNotification, VEKNotification);

VEKGuiCommandStackFlagsExpansionNotification::VEKGuiCommandStackFlagsExpansionNotification(FlagsExpansionMode mode)
    : _mode(mode)
{}
