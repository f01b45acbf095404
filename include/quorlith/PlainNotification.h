#pragma once

#include <commands/VEKNotification.h>
#include <quorlith/Export.h>

/// Declares a notification whose class says everything. It belongs to its maker.
#define QUORLITH_DECLARE_PLAIN_NOTIFICATION(Class)                                                                     \
    class QUORLITH_API Class : public VEKNotification                                                                  \
    {                                                                                                                  \
        VEK_DECLARE_CLASS(Class);                                                                                      \
    };

/// Its counterpart in one source file. Both can be handed to a list of classes.
#define QUORLITH_IMPLEMENT_PLAIN_NOTIFICATION(Class) VEK_IMPLEMENT_COMPONENT(Class, VEKNotification);
