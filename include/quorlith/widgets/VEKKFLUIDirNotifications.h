#pragma once

#include <quorlith/PlainNotification.h>

/// What a direction frame tells its father: it was selected; its components changed or their panel opened; its
/// components are final.
#define QUORLITH_DIRECTION_NOTIFICATIONS(X)                                                                            \
    X(VEKKFLUIDirElemNotification)                                                                                     \
    X(VEKKFLUIDirCoordNotification)                                                                                    \
    X(VEKKFLUIDirCoordPanelOKNotification)

QUORLITH_DIRECTION_NOTIFICATIONS(QUORLITH_DECLARE_PLAIN_NOTIFICATION)

/// The direction was removed.
class QUORLITH_API VEKKFLUIDirRemoveNotification : public VEKNotification
{
    VEK_DECLARE_CLASS(VEKKFLUIDirRemoveNotification);

    void AskForDefault(VEKBoolean asked) { _asksForDefault = asked; }
    /// True when the user chose the default selection, so that the command should put its default in place.
    VEKBoolean HasDefaultBeenAskedFor() const { return _asksForDefault; }

private:
    VEKBoolean _asksForDefault = VEKFalse;
};
