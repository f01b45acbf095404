/*
 * Makes a notification that carries a stack info and passes its lifetime to the base.
 */
#include <quorlith/menus/VEKGuiCommandStackNotification.h>

VEK_IMPLEMENT_COMPONENT(VEKGuiCommandStackNotification, VEKNotification);

VEKGuiCommandStackNotification::VEKGuiCommandStackNotification(VEKGuiCommandStackInfo* info, int lifetime)
    : VEKNotification(lifetime), _info(info)
{}
