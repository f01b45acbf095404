#pragma once

#include <model/VEKISpecObject.h>
#include <quorlith/PlainNotification.h>

class VEKDlgContextualMenu;

// What labels tell the command or widget that owns them. A sender reuses one object for every send, so a receiver
// must not keep it beyond the transaction.

/// A click and a double click on a label; then two that only sibling libraries send.
#define QUORLITH_FEEDBACK_NOTIFICATIONS(X)                                                                             \
    X(VEKKFLUIActivateNotification)                                                                                    \
    X(VEKKFLUIEditNotification)                                                                                        \
    X(VEKKFLUIEndManipulateNotification)                                                                               \
    X(VEKKFLUIModifNotification)

QUORLITH_FEEDBACK_NOTIFICATIONS(QUORLITH_DECLARE_PLAIN_NOTIFICATION)

/// A right click on a label. The receiver may add entries to the menu before it shows.
class QUORLITH_API VEKKFLUIContextNotification : public VEKNotification
{
    VEK_DECLARE_CLASS(VEKKFLUIContextNotification);

    explicit VEKKFLUIContextNotification(VEKDlgContextualMenu* menu = nullptr);

    /// The menu is not owned, and reads null once it has ended.
    VEKDlgContextualMenu* GetContextualMenu() const { return _menu; }
    void SetContextualMenu(VEKDlgContextualMenu* menu);

private:
    VEKWeak<VEKDlgContextualMenu> _menu;
};

/// Asks for these features to be removed from the input that the label shows.
class QUORLITH_API VEKKFLUIRepRemoveNotification : public VEKNotification
{
    VEK_DECLARE_CLASS(VEKKFLUIRepRemoveNotification);

    /// A null feature is ignored.
    void AppendSpecToRemove(VEKISpecObject_var feature);
    void EmptyListSpecToRemove() { _features.RemoveAll(); }
    VEKListValVEKISpecObject_var GetListOfSpecToRemove() const { return _features; }

private:
    VEKListValVEKISpecObject_var _features;
};

/// Asks for these features to be replaced in the input that the label shows.
class QUORLITH_API VEKKFLUIRepReplaceNotification : public VEKNotification
{
    VEK_DECLARE_CLASS(VEKKFLUIRepReplaceNotification);

    /// A null feature is ignored.
    void AppendSpecToReplace(VEKISpecObject_var feature);
    void EmptyListSpecToReplace() { _features.RemoveAll(); }
    VEKListValVEKISpecObject_var GetListOfSpecToReplace() const { return _features; }

private:
    VEKListValVEKISpecObject_var _features;
};
