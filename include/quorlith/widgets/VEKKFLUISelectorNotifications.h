#pragma once

#include <model/VEKISpecObject.h>
#include <quorlith/PlainNotification.h>

/// What the remove entries of the selectors' and labels' menus launch. Whoever passes it on may name the features.
class QUORLITH_API VEKKFLUISelectorRemoveNotification : public VEKNotification
{
    VEK_DECLARE_CLASS(VEKKFLUISelectorRemoveNotification);

    /// A null feature is ignored.
    void AppendSpecToRemove(VEKISpecObject_var feature);
    void EmptyListSpecToRemove() { _features.RemoveAll(); }
    VEKListValVEKISpecObject_var GetListOfSpecToRemove() const { return _features; }
    void SetListOfSpecToRemove(VEKListValVEKISpecObject_var features) { _features = std::move(features); }

private:
    VEKListValVEKISpecObject_var _features;
};

/// What the default-selection and no-selection entries launch.
QUORLITH_DECLARE_PLAIN_NOTIFICATION(VEKKFLUIDefaultSelNotification)
QUORLITH_DECLARE_PLAIN_NOTIFICATION(VEKKFLUINoSelectionNotification)

/// What the selection-chain entries launch.
class QUORLITH_API VEKKFLUISelectionChainNotification : public VEKNotification
{
    VEK_DECLARE_CLASS(VEKKFLUISelectionChainNotification);

    /// Which chain is asked for; the menu item and the concrete command agree on the values.
    std::int32_t chainType = 0;
};
