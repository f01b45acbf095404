/*
 * Gives an input field its contextual menu, its way of becoming the active field and the basis for
 * its 3D labels. The menu data says which items are offered; the menu itself is created once and
 * filled when it is shown. Choosing an entry makes the frame send the notification attached to it,
 * and three of the default entries are served here by callbacks. Selection and resent
 * notifications go to the father instead. Several methods do nothing here and leave the work to
 * derived classes.
 */
#include <quorlith/widgets/VEKGuiCommandStackFrame.h>

#include "MenuItems.h"

#include <commands/VEKTransaction.h>
#include <foundation/Environment.h>
#include <foundation/VEKError.h>
#include <quorlith/feedback/VEKGuiTextSymbol.h>
#include <quorlith/menus/VEKGuiCommandStackDefaultVisuNotification.h>
#include <quorlith/menus/VEKGuiCommandStackNotification.h>
#include <quorlith/menus/VEKGuiCommandStackPrivateServices.h>
#include <quorlith/menus/VEKGuiMenuNotifications.h>
#include <quorlith/menus/VEKIKFLCtxItem.h>
#include <quorlith/services/VEKSurfacicUIRecordServices.h>
#include <quorlith/widgets/VEKKFLUIWidgetNotifications.h>
#include <shape/VEKKFLSettings.h>
#include <widgets/VEKDlgContextualMenu.h>
#include <widgets/VEKDlgPushItem.h>
#include <widgets/VEKDlgSelectorList.h>
#include <widgets/VEKDlgSeparatorItem.h>

VEK_IMPLEMENT_COMPONENT(VEKGuiCommandStackFrame, VEKDlgFrame);

namespace {

constexpr const char* recordLevelName = "SurfacicRecordLevel";
constexpr int newMenuDisplayLevel = 18;
constexpr int new3DLabelsLevel = 19;

constexpr int featureListHeight = 5;
constexpr int featureListWidth = 14;

constexpr int missingRemoveItemLine = 396;
constexpr int missingReplaceItemLine = 421;

/// Stamps a capture with that level. Answers false, after a warning, while an older record is being replayed.
bool RequireRecordLevel(int level, const char* behaviour)
{
    VEKBoolean capturing = false;
    VEKBoolean replaying = false;
    VEKSurfacicUIRecordServices::SetRecordLevel(recordLevelName, level, capturing);
    // GetRecordLevel has to stay on the left of the "or", since it fills the replaying flag that
    // the right side reads. A replayed record of level 17 asked for level 18 falls through to the
    // warning and answers false; outside a replay the answer is true whatever the level.
    if (VEKSurfacicUIRecordServices::GetRecordLevel(recordLevelName, level, replaying) >= level || !replaying)
        return true;
    VEKSurfacicUIRecordServices::SetRecordWarning(recordLevelName, level, behaviour, replaying);
    return false;
}

VEKNotification* FindItemNotification(const VEKGuiContextualMenuData& data, const char* item)
{
    VEKListPtrVEKBaseUnknown components;
    (data & MenuItem(item)).GetListOfCtxItemComponents(components);
    // Anything but exactly one component gives null, so an item that is absent or ambiguous
    // launches nothing. The list counts from 1.
    if (components.Size() != 1)
        return nullptr;
    VEKNotification* notification = nullptr;
    return SUCCEEDED(VEKIKFLCtxItem_var(components[1])->GetNotification(notification)) ? notification : nullptr;
}

/// Lets the developer of a command learn that it asks for an item which its menu data lacks.
VEKNotification* AssertedWhenDebugging(VEKNotification* notification, const char* assertion, int line)
{
    // The check only reports: the notification is passed on unchanged, so callers must still be
    // ready for null.
    if (!notification && VEKGetEnvValue("N9N8_DEBUG_GUI_STACK") == 0)
        VEKFatalError(assertion, VEKGuiCommandStackFrame::ClassName(), line);
    return notification;
}

} // namespace

VEKGuiCommandStackFrame::VEKGuiCommandStackFrame(VEKDialog* parent, const VEKString& name, VEKDlgStyle style,
                                                 const VEKGuiContextualMenuData& menuData)
    : VEKDlgFrame(parent, name, style), _menuData(WithDefaultItems(menuData)),
      _newMenuDisplay(RequireRecordLevel(newMenuDisplayLevel, "New contextual menu display")),
      _menuActivation(VEKMake<VEKKFLUICmdStackFrameCtxMenuActivation>())
{
    // The answer is dropped here: the call serves for its stamp and its warning.
    RequireRecordLevel(new3DLabelsLevel, "New 3D labels");
}

VEKGuiCommandStackFrame::~VEKGuiCommandStackFrame()
{
    // The notifications are handed over instead of being freed with the frame, so that one still
    // in use stays valid until the transaction ends.
    VEKCleaner::DeleteOnTransactionEnd(std::move(_selectorActivation));
    VEKCleaner::DeleteOnTransactionEnd(std::move(_menuActivation));
}

// With no profile here, StartGoToProfileCommandCB returns without sending anything.
VEKISpecObject_var VEKGuiCommandStackFrame::GetFeatureProfile()
{
    return {};
}

VEKDlgSelectorList* VEKGuiCommandStackFrame::CreateFeatureList(const VEKString& name)
{
    auto* list = new VEKDlgSelectorList(this, name, VEKDlgListManyLines);
    if (list) {
        list->SetVisibleTextHeight(featureListHeight);
        list->SetVisibleTextWidth(featureListWidth);
    }
    return list;
}

// The menu's data

void VEKGuiCommandStackFrame::SetContextualMenu(const VEKGuiContextualMenuData& data)
{
    _menuData = WithDefaultItems(data);
    // Both calls are made for their side effect: they record whether the new data holds the
    // selection chain items, which OfferSelectionChainItems needs later.
    IsG0SelectionChainMenuAvailable(_menuData);
    IsG1SelectionChainMenuAvailable(_menuData);
}

void VEKGuiCommandStackFrame::GetContextualMenu(VEKGuiContextualMenuData& data)
{
    data = _menuData;
}

void VEKGuiCommandStackFrame::SetVisuContextualMenuOff()
{
    // This lasts until the next SetContextualMenu, which unites the display items with the data
    // again.
    _menuData = _menuData - DisplayItems();
}

void VEKGuiCommandStackFrame::SetRemoveMenuOn()
{
    SetItemOffered(_menuData, removeItem, true);
}

VEKNotification* VEKGuiCommandStackFrame::GetRemoveNotification()
{
    return AssertedWhenDebugging(FindItemNotification(_menuData, removeItem), "AssertionFailed:pRemoveNotification",
                                 missingRemoveItemLine);
}

VEKNotification* VEKGuiCommandStackFrame::GetReplaceNotification()
{
    return AssertedWhenDebugging(FindItemNotification(_menuData, replaceItem), "AssertionFailed:pReplaceNotification",
                                 missingReplaceItemLine);
}

// The frame keeps ownership of the notification, so callers must not delete it.
VEKNotification* VEKGuiCommandStackFrame::GetCtxMenuActivation()
{
    return _menuActivation.Get();
}

void VEKGuiCommandStackFrame::AddExternalApplicationContextualItem(const VEKUnicodeString& title,
                                                                   const VEKString& iconName,
                                                                   VEKNotification* notification)
{
    // The notification is kept as a bare pointer and must stay alive until the item is removed.
    // The entry is null until AddExternalEntries builds one, so an item added while the menu is
    // open appears at a later opening.
    _externalItems.push_back({title, iconName, notification, nullptr});
}

HRESULT VEKGuiCommandStackFrame::RemoveExternalApplicationContextualItem(const VEKUnicodeString& title)
{
    // Items are found by title alone. If two share a title, the one added first is removed and the
    // other stays.
    const auto item = std::ranges::find(_externalItems, title, &ExternalItem::title);
    if (item == _externalItems.end())
        return E_FAIL;
    // The owner may now end the notification, so an open menu must not launch it any more.
    if (item->entry)
        item->entry->RequestDelayedDestruction();
    _externalItems.erase(item);
    return S_OK;
}

VEKBoolean VEKGuiCommandStackFrame::IsG0SelectionChainMenuAvailable(const VEKGuiContextualMenuData& data)
{
    // Besides answering, this stores the result, so a call with other data changes what
    // OfferSelectionChainItems does.
    return _hasG0SelectionChain = HoldsItem(data, g0SelectionChainItem);
}

VEKBoolean VEKGuiCommandStackFrame::IsG1SelectionChainMenuAvailable(const VEKGuiContextualMenuData& data)
{
    return _hasG1SelectionChain = HoldsItem(data, g1SelectionChainItem);
}

// The flags remember what the menu data held when it was set, not what is offered now. An item
// withdrawn with false can therefore come back with true, while a menu that never had the item
// does not gain it.
void VEKGuiCommandStackFrame::OfferSelectionChainItems(bool offered)
{
    if (_hasG0SelectionChain)
        SetItemOffered(_menuData, g0SelectionChainItem, offered);
    if (_hasG1SelectionChain)
        SetItemOffered(_menuData, g1SelectionChainItem, offered);
}

// The menu itself

void VEKGuiCommandStackFrame::CreateContextualMenu(VEKDialog* parent)
{
    // A second call returns here, which keeps the callbacks below from being registered twice.
    // Empty menu data creates no menu.
    if (_menu || !_menuData)
        return;
    _menu = new VEKDlgContextualMenu(parent, "CtxMenu", VEKDlgMenuOnDemand);
    // The entries are not built now but at each showing, from the menu data and features of that
    // moment.
    AddAnalyseNotificationCB(_menu, _menu->GetVisibilityNotification(),
                             &VEKGuiCommandStackFrame::ContextualMenuActivation);
    // These three listeners name no sender, because the requests are recognised by their
    // notification class.
    AddAnalyseNotificationCB(nullptr, VEKGuiCommandStackDefaultVisuNotification::ClassName(),
                             &VEKGuiCommandStackFrame::StartStaticVisuCommandCB);
    AddAnalyseNotificationCB(nullptr, VEKGuiCommandStackGoToProfileNotification::ClassName(),
                             &VEKGuiCommandStackFrame::StartGoToProfileCommandCB);
    AddAnalyseNotificationCB(nullptr, VEKGuiCommandStackRemoveUnusedCtxFeatsNotification::ClassName(),
                             &VEKGuiCommandStackFrame::ModifyUnusedCtxFeatsModeCB);
}

VEKDlgContextualMenu* VEKGuiCommandStackFrame::GetOpenMenu() const
{
    // An insensitive frame counts as having no open menu, even if the menu is visible.
    return _menu && _menu->GetVisibility() == VEKDlgShow && GetSensitivity() == VEKDlgEnable ? _menu : nullptr;
}

void VEKGuiCommandStackFrame::GetFeatureContextualActivation(VEKListValVEKISpecObject_var&) {}

void VEKGuiCommandStackFrame::ContextualMenuActivation(VEKCommand*, VEKNotification*, void*)
{
    // The visibility notification alone does not tell that the menu is usable, so a hidden menu or
    // a disabled frame stops here.
    if (!GetOpenMenu())
        return;
    // Listeners hear of the activation first and the frame becomes the active field next; the
    // features are asked for only afterwards, so they reflect whatever the selection changed.
    SendNotification(this, _menuActivation.Get());
    Select();

    VEKListValVEKISpecObject_var features;
    GetFeatureContextualActivation(features);
    AddItemEntries(features);
    AddExternalEntries();
}

void VEKGuiCommandStackFrame::AddItemEntries(const VEKListValVEKISpecObject_var& features)
{
    // The menu is filled from a separate member, so later changes of _menuData do not touch the
    // data behind the entries already shown.
    _shownMenuData = _menuData;
    // LaunchOn is handed over bound to this frame, so the entries that FillMenu wires and the
    // external ones share one path to ContextualMenuSelection.
    VEKGuiCommandStackPrivateServices::FillMenu(_shownMenuData, _menu, features, _newMenuDisplay,
                                                std::bind_front(&VEKGuiCommandStackFrame::LaunchOn, this));
}

void VEKGuiCommandStackFrame::AddExternalEntries()
{
    if (!_externalItems.empty())
        new VEKDlgSeparatorItem(_menu, "Separator");
    for (ExternalItem& item : _externalItems) {
        auto* entry = new VEKDlgPushItem(_menu, "ExternalCtxItem");
        entry->SetIconName(item.iconName);
        entry->SetTitle(item.title);
        LaunchOn(entry, entry->GetMenuIActivateNotification(), item.notification);
        // Keeping the entry lets RemoveExternalApplicationContextualItem take it out of the menu
        // when its item goes.
        item.entry = entry;
    }
}

// The notification to launch travels as the callback's data. Its parameter type matters:
// ContextualMenuSelection casts the untyped pointer straight back to VEKNotification, so a pointer
// to a derived class must be converted before it becomes untyped.
void VEKGuiCommandStackFrame::LaunchOn(VEKCommand* entry, VEKNotification* choice, VEKNotification* toLaunch)
{
    AddAnalyseNotificationCB(entry, choice, &VEKGuiCommandStackFrame::ContextualMenuSelection, toLaunch);
}

void VEKGuiCommandStackFrame::ContextualMenuSelection(VEKCommand*, VEKNotification*, void* data)
{
    SendNotification(this, static_cast<VEKNotification*>(data));
}

// The default entries that the frame serves itself

void VEKGuiCommandStackFrame::StartStaticVisuCommandCB(VEKCommand*, VEKNotification* notification, void*)
{
    if (auto* request = dynamic_cast<VEKGuiCommandStackDefaultVisuNotification*>(notification))
        VEKGuiCommandStackPrivateServices::StartStaticVisuCommand(request);
}

void VEKGuiCommandStackFrame::ModifyUnusedCtxFeatsModeCB(VEKCommand*, VEKNotification*, void*)
{
    VEKKFLSettings* settings = VEKKFLSettings::GetKFLSettings();
    if (!settings)
        return;
    const int mode = settings->GetRemoveUnusedCtxFeatsMode();
    // One minus the mode swaps 0 and 1. Other modes are left alone; a 2, for instance, would turn
    // into -1.
    if (mode == 0 || mode == 1)
        settings->SetRemoveUnusedCtxFeatsMode(1 - mode);
}

void VEKGuiCommandStackFrame::StartGoToProfileCommandCB(VEKCommand*, VEKNotification*, void*)
{
    const VEKISpecObject_var profile = GetFeatureProfile();
    if (!profile)
        return;
    auto* edition = new VEKGuiCommandStackInfo(VEKGuiCommandStackInfo::Edit, profile, "", "ItemGoToProfileDef");
    SendNotification(this, new VEKGuiCommandStackNotification(edition, VEKNotificationDeleteOn));
}

// Becoming the active field

HRESULT VEKGuiCommandStackFrame::Select()
{
    // The notification is created at the first selection and reused for later ones.
    if (!_selectorActivation)
        _selectorActivation = VEKMake<VEKKFLUISelectorActivateNotification>();
    SendToFather(_selectorActivation.Get());
    return S_OK;
}

HRESULT VEKGuiCommandStackFrame::SelectThrough(VEKDlgList* list)
{
    if (!list)
        return E_FAIL;
    // The list's own selection notification reaches the father before the frame's activation does.
    list->SendNotification(GetFather(), list->GetListSelectNotification());
    // The qualified call runs this class's Select, even if a derived class has one of its own.
    return VEKGuiCommandStackFrame::Select();
}

void VEKGuiCommandStackFrame::SendToFather(VEKNotification* notification)
{
    SendNotification(GetFather(), notification);
}

void VEKGuiCommandStackFrame::ResendNotificationCB(VEKCommand*, VEKNotification* notification, void*)
{
    SendToFather(notification);
}

// 3D labels

void VEKGuiCommandStackFrame::Refresh3DLabel() {}

void VEKGuiCommandStackFrame::HideAll3DLabel() {}

void VEKGuiCommandStackFrame::ShowAll3DLabel() {}

void VEKGuiCommandStackFrame::Activate3DLabel(void*) {}

void VEKGuiCommandStackFrame::Activate3DLabelCB(VEKCommand* label, VEKNotification*, void*)
{
    // The label arrives as a VEKCommand pointer and is passed on untyped, so an implementation of
    // Activate3DLabel must cast it back to VEKCommand first.
    Activate3DLabel(label);
}

// A context click activates the label just as an ordinary one does.
void VEKGuiCommandStackFrame::Context3DLabelCB(VEKCommand* label, VEKNotification*, void*)
{
    Activate3DLabel(label);
}

// The label is created under the father, with this frame as the command it works for. Its two
// callbacks are the ones that End3DLabel removes, so the two methods must be changed together.
VEKGuiTextSymbol* VEKGuiCommandStackFrame::Create3DLabel()
{
    constexpr int withoutHighlight = 0;
    constexpr int interactive = 1;
    constexpr int withoutMarker = 0;
    constexpr VEKBoolean placedApart = true;
    auto* label =
        new VEKGuiTextSymbol(GetFather(), nullptr, withoutHighlight, interactive, withoutMarker, this, placedApart);
    if (!label)
        return nullptr;
    AddAnalyseNotificationCB(label, label->GetActivateNotification(), &VEKGuiCommandStackFrame::Activate3DLabelCB);
    AddAnalyseNotificationCB(label, label->GetContextNotification(), &VEKGuiCommandStackFrame::Context3DLabelCB);
    return label;
}

void VEKGuiCommandStackFrame::End3DLabel(VEKGuiTextSymbol* label)
{
    if (!label)
        return;
    // The destruction is delayed, so the label outlives this call; without its callbacks it can no
    // longer reach the frame in the meantime.
    RemoveAnalyseNotificationCB(label, label->GetActivateNotification());
    RemoveAnalyseNotificationCB(label, label->GetContextNotification());
    label->RequestDelayedDestruction();
}
