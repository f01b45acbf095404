#pragma once

#include <quorlith/Export.h>
#include <quorlith/menus/VEKGuiContextualMenuData.h>
#include <shape/VEKIKFLDirection.h>

class VEKDialog;
class VEKDlgDialog;
class VEKKFLUIFrameDirection;
class VEKNotification;

VEK_DECLARE_HANDLE(VEKIKFLFrameDirection);

/// What a direction feature answers to a command that wants a field for it.
///
/// The dialog tree owns the frame. Without one, before it is made or after it has ended, the other operations do
/// nothing and answer null.
class QUORLITH_API VEKIKFLFrameDirection : public VEKBaseUnknown
{
    VEK_DECLARE_INTERFACE(VEKIKFLFrameDirection);

    /// Makes the frame "FraDirection" and keeps it in the place of any earlier one, which lives on.
    virtual VEKKFLUIFrameDirection* CreateFrame(VEKDlgDialog* dialog, VEKDialog* parent,
                                                VEKGuiContextualMenuData menuData = {}, std::uint64_t withLabel = 0,
                                                int selectorStyle = 0, VEKBoolean withPushButton = false) = 0;
    virtual VEKKFLUIFrameDirection* GetFrame() = 0;
    virtual void SetFrame(VEKKFLUIFrameDirection* frame) = 0;

    virtual void SetDirectionFeature(VEKIKFLDirection_var direction) = 0;
    virtual void SetUseDirectionFeature(const VEKIKFLUseDirection_var& user) = 0;
    /// Shows the feature; for null, shows whatever the direction is now.
    virtual void SetSelectedFeature(const VEKISpecObject_var& feature) = 0;
    virtual void GetName(VEKUnicodeString& oLine) = 0;

    virtual VEKNotification* GetDirElemNotification() = 0;
    virtual VEKNotification* GetDirCoordNotification() = 0;
    virtual VEKNotification* GetDirCoordPanelOKNotification() = 0;
    virtual VEKNotification* GetDirRemoveNotification() = 0;

    /// Does nothing unless that frame is the one kept.
    virtual void ForgetFrame(VEKKFLUIFrameDirection* frame) = 0;
};
