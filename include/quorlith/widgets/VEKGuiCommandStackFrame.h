#pragma once

#include <model/VEKISpecObject.h>
#include <quorlith/Export.h>
#include <quorlith/menus/VEKGuiContextualMenuData.h>
#include <widgets/VEKDlgFrame.h>

#include <vector>

class VEKDlgContextualMenu;
class VEKDlgList;
class VEKDlgSelectorList;
class VEKGuiTextSymbol;
class VEKKFLUICmdStackFrameCtxMenuActivation;
class VEKKFLUISelectorActivateNotification;

/// The base of every feature input widget: its contextual menu, the way it becomes the active field, and the hooks
/// through which a command hides and shows its 3D labels.
///
/// A widget never changes the model. A chosen entry's notification is sent to the frame itself and climbs from there
/// to the command. No derived widget has a meta-class of its own, so that one walk of a panel finds them all.
class QUORLITH_API VEKGuiCommandStackFrame : public VEKDlgFrame
{
    VEK_DECLARE_CLASS(VEKGuiCommandStackFrame);

    /// The menu holds the eight default items and `menuData`. The derived widget builds it: `CreateContextualMenu`.
    VEKGuiCommandStackFrame(VEKDialog* parent, const VEKString& name, VEKDlgStyle style,
                            const VEKGuiContextualMenuData& menuData);
    ~VEKGuiCommandStackFrame() override;

    virtual VEKISpecObject_var GetFeatureProfile();

    /// Builds the menu on that widget, once. Its entries are made at each opening, from the menu data of the moment.
    virtual void CreateContextualMenu(VEKDialog* parent);
    /// Replaces the caller's items; the default ones stay or come back.
    virtual void SetContextualMenu(const VEKGuiContextualMenuData& data);
    virtual void GetContextualMenu(VEKGuiContextualMenuData& data);
    virtual void SetVisuContextualMenuOff();
    virtual void SetRemoveMenuOn();

    /// The notifications belong to the menu's items; null when the menu has no such item.
    virtual VEKNotification* GetRemoveNotification();
    virtual VEKNotification* GetReplaceNotification();
    /// Sent to the frame itself each time the menu is about to be filled.
    virtual VEKNotification* GetCtxMenuActivation();

    virtual void Refresh3DLabel();
    virtual void HideAll3DLabel();
    virtual void ShowAll3DLabel();

    /// Adds an entry at the end of the menu. The notification stays the caller's.
    virtual void AddExternalApplicationContextualItem(const VEKUnicodeString& title, const VEKString& iconName,
                                                      VEKNotification* notification);
    /// Removes the first entry with that title; E_FAIL when there is none.
    virtual HRESULT RemoveExternalApplicationContextualItem(const VEKUnicodeString& title);

protected:
    /// Makes this field the active one, by telling the father.
    virtual HRESULT Select();

public:
    /// Gives the features that the menu about to open is offered for.
    virtual void GetFeatureContextualActivation(VEKListValVEKISpecObject_var& features);

protected:
    virtual void ContextualMenuActivation(VEKCommand* sender, VEKNotification* notification, void* data);
    /// `data` is the notification to launch.
    virtual void ContextualMenuSelection(VEKCommand* sender, VEKNotification* notification, void* data);

public:
    virtual void Activate3DLabelCB(VEKCommand* label, VEKNotification* notification, void* data);
    /// `label` is the `VEKCommand` of the label that the user picked.
    virtual void Activate3DLabel(void* label);
    virtual void Context3DLabelCB(VEKCommand* label, VEKNotification* notification, void* data);

protected:
    virtual void ResendNotificationCB(VEKCommand* sender, VEKNotification* notification, void* data);

    /// Each sets its flag to whether `data` holds that selection-chain item, and answers it.
    VEKBoolean IsG0SelectionChainMenuAvailable(const VEKGuiContextualMenuData& data);
    VEKBoolean IsG1SelectionChainMenuAvailable(const VEKGuiContextualMenuData& data);
    /// Puts into the menu data, or takes out of it, the selection-chain items whose flags are set.
    void OfferSelectionChainItems(bool offered);

    /// The list, five lines high, of a widget that shows several features.
    VEKDlgSelectorList* CreateFeatureList(const VEKString& name);
    /// The frame's `Select`, after the list has reported a selection to the father; E_FAIL without list.
    HRESULT SelectThrough(VEKDlgList* list);
    void SendToFather(VEKNotification* notification);
    /// The menu while it is being shown to the user, else null.
    VEKDlgContextualMenu* GetOpenMenu() const;

    /// A label that reports to this frame. The widget owns it and ends it with `End3DLabel`.
    VEKGuiTextSymbol* Create3DLabel();
    void End3DLabel(VEKGuiTextSymbol* label);

    VEKGuiContextualMenuData _menuData;

private:
    struct ExternalItem
    {
        VEKUnicodeString title;
        VEKString iconName;
        VEKWeak<VEKNotification> notification;
        VEKWeak<VEKDialog> entry; ///< In the open menu.
    };

    virtual void StartStaticVisuCommandCB(VEKCommand* sender, VEKNotification* notification, void* data);
    virtual void ModifyUnusedCtxFeatsModeCB(VEKCommand* sender, VEKNotification* notification, void* data);
    virtual void StartGoToProfileCommandCB(VEKCommand* sender, VEKNotification* notification, void* data);

    void AddItemEntries(const VEKListValVEKISpecObject_var& features);
    void AddExternalEntries();
    void LaunchOn(VEKCommand* entry, VEKNotification* choice, VEKNotification* toLaunch);

    VEKRef<VEKKFLUISelectorActivateNotification> _selectorActivation;
    VEKDlgContextualMenu* _menu = nullptr;
    VEKGuiContextualMenuData _shownMenuData; ///< Keeps alive what the open menu launches, should the data change.
    bool _hasG0SelectionChain = false;
    bool _hasG1SelectionChain = false;
    bool _newMenuDisplay = true;
    std::vector<ExternalItem> _externalItems;
    VEKRef<VEKKFLUICmdStackFrameCtxMenuActivation> _menuActivation;
};
