#pragma once

#include <scene/VEKViewerEvent.h>

class VEKCommand;
class VEKDlgContextualMenu;

/// The base of what selectors and manipulators send. The class tells what the user did.
class VEK_API VEKVueNotification : public VEKNotification
{
    VEK_CLASS(VEKVueNotification, VEKNotification);

    /// Shares the data, which is as a rule a VEKViewerEvent. The notification belongs to its maker.
    explicit VEKVueNotification(VEKNotification* data = nullptr) : _data(VEKShare(data)) {}

    VEKNotification* GetDataNotification() const { return _data.Get(); }
    /// Null when the data is no viewer event.
    const VEKViewerEvent* GetViewerEvent() const { return VEKQuery<VEKViewerEvent>(_data.Get()); }

    /// A copy of the path that the sender offers (SendCommandSpecificObject), else of the event's; or none.
    VEKRef<VEKPathElement> GetPath(VEKCommand* sender = nullptr);
    int GetModifier() const;

private:
    VEKRef<VEKNotification> _data;
};

#define VEK_VUE_NOTIFICATION(Class)                                                                                    \
    class VEK_API Class : public VEKVueNotification                                                                    \
    {                                                                                                                  \
        VEK_CLASS(Class, VEKVueNotification);                                                                          \
        using VEKVueNotification::VEKVueNotification;                                                                  \
    }

VEK_VUE_NOTIFICATION(VEKPreactivate);    ///< The pointer came over something,
VEK_VUE_NOTIFICATION(VEKMove);           ///< moved on it,
VEK_VUE_NOTIFICATION(VEKEndPreactivate); ///< and left it.
VEK_VUE_NOTIFICATION(VEKActivate);       ///< A click, or the press that starts a drag.
VEK_VUE_NOTIFICATION(VEKEdit);           ///< A double click, after the activation of its first click.
VEK_VUE_NOTIFICATION(VEKManipulate);     ///< One step of a drag.
VEK_VUE_NOTIFICATION(VEKEndManipulate);  ///< The release after a drag.

#undef VEK_VUE_NOTIFICATION

/// A right click. The menu is open, and shows whatever entries the receivers give it.
class VEK_API VEKContext : public VEKVueNotification
{
    VEK_CLASS(VEKContext, VEKVueNotification);

    VEKContext(VEKNotification* data, VEKDlgContextualMenu* menu) : VEKVueNotification(data), _menu(menu) {}

    /// May be null.
    VEKDlgContextualMenu* GetContextualMenu() const { return _menu; }

private:
    VEKDlgContextualMenu* _menu;
};
