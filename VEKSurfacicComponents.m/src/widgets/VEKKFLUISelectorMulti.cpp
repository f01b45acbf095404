/*
 * Turns a single-feature field into one that holds many. The features live in the list of a
 * separate panel, the field shows either the one feature or a summary such as a count of faces,
 * and 3D labels are numbered by position in the list. Each change goes through the list, the
 * labels and UpdateLine, so that all three agree. Messages from the panel's list are completed
 * with the features concerned here and then passed to the father. Without a panel there is no
 * list, and most methods then do nothing.
 */
#include <quorlith/widgets/VEKKFLUISelectorMulti.h>

#include "InputFeatures.h"
#include "MenuItems.h"

#include <commands/VEKTransaction.h>
#include <quorlith/feedback/VEKKFLUIFeedbackNotifications.h>
#include <quorlith/menus/VEKGuiCommandStackNotification.h>
#include <quorlith/widgets/VEKKFLUIInvertNotification.h>
#include <quorlith/widgets/VEKKFLUIRemoveNotification.h>
#include <quorlith/widgets/VEKKFLUISelectorListPanel.h>
#include <quorlith/widgets/VEKKFLUISelectorNotifications.h>
#include <quorlith/widgets/VEKKFLUIWidgetNotifications.h>
#include <shell/VEKApplicationFrame.h>
#include <widgets/VEKDlgContextualMenu.h>
#include <widgets/VEKDlgDocument.h>
#include <widgets/VEKDlgLabel.h>
#include <widgets/VEKDlgPushButton.h>
#include <widgets/VEKDlgPushItem.h>
#include <widgets/VEKDlgSelectorList.h>
#include <widgets/VEKDlgSeparatorItem.h>

#include <ranges>

namespace {

VEKDlgWindow* FindWindowForPanel(VEKDialog* parent)
{
    // Without a parent, or with one that has no window, the main window takes its place, and even
    // that may be null; the constructor then makes no panel.
    VEKDlgWindow* window = parent ? parent->GetFatherWindow() : nullptr;
    return window ? window : VEKApplicationFrame::FindMainWindow();
}

/// Whether `list` is `start` followed by at least one more feature.
bool Extends(const VEKListValVEKISpecObject_var& list, const VEKListValVEKISpecObject_var& start)
{
    // The size test comes first and keeps std::equal from reading past the end of the longer list.
    // Features are compared by identity: A, B, C extends A, B, but B, A does not extend A, and a
    // list does not extend itself.
    return list.Size() > start.Size() &&
           std::equal(start.begin(), start.end(), list.begin(),
                      [](const auto& one, const auto& other) { return one.Get() == other.Get(); });
}

} // namespace

VEKKFLUISelectorMulti::VEKKFLUISelectorMulti(VEKDialog* parent, const VEKString& name, VEKDlgStyle style,
                                             std::uint64_t withLabel, VEKKFLUISelectorStyle selectorStyle,
                                             const VEKGuiContextualMenuData& menuData,
                                             VEKKFLUISelectionViewStyle viewStyle, VEKBoolean bagSensitive,
                                             VEKKFLUISelectorList::VEKKFLSelectorType listType, VEKBoolean listMode,
                                             VEKBoolean withPushButton)
    : VEKKFLUISelector(parent, name, style, withLabel, selectorStyle, menuData, viewStyle, withPushButton, false),
      _bagSensitive(bagSensitive), _listMode(listMode)
{
    // The panel needs both the field's editor and a window to stand in. Without them the object
    // works without a list, and GetKFLSelectorList answers null from then on.
    if (VEKDlgWindow* window = _editor ? FindWindowForPanel(parent) : nullptr)
        _panel = new VEKKFLUISelectorListPanel(window, listType, menuData);
    if (!GetKFLSelectorList())
        return;
    // With this object as father, what the panel resends climbs to here instead of to the window's
    // owner.
    _panel->SetFather(this);

    if (_listMode) {
        SetContextualMenu(menuData | MenuItem(listItem));
        BuildBagButton();
    }
    // Subscribing uses the panel and its list without testing them, so it must stay behind the
    // check above. The layout must come after the bag button is built, since it places that button
    // too.
    Subscribe();
    LayOutWithBagButton();

    // The words are looked up by feature type in UpdateText, so their order must match the values
    // of VertexType, EdgeType and FaceType.
    _pluralWords = {GetResourceText("Vertices", " vertices"), GetResourceText("Edges", " edges"),
                    GetResourceText("Faces", " faces")};
    _pushCloseNotification = VEKMake<VEKKFLUIPushCloseButtonNotification>();
    _pushBagNotification = VEKMake<VEKKFLUIPushBagButtonNotification>();
    SetNoSelectionText(selectorStyle);
}

VEKKFLUISelectorMulti::~VEKKFLUISelectorMulti()
{
    // The panel belongs to another window and is not destroyed with this widget, so it has to be
    // asked to go. The request is a delayed one, as the panel may still be handling a message.
    if (_panel)
        _panel->RequestDelayedDestruction();
    VEKCleaner::DeleteOnTransactionEnd(std::move(_pushCloseNotification));
    VEKCleaner::DeleteOnTransactionEnd(std::move(_pushBagNotification));
}

// The list's messages stop here first, so that the selected features can be added to them and the
// list changed before the father hears of it. Needs a panel with a list.
void VEKKFLUISelectorMulti::Subscribe()
{
    using Multi = VEKKFLUISelectorMulti;
    VEKKFLUISelectorList* list = GetKFLSelectorList();
    AddAnalyseNotificationCB(list, VEKKFLUIInvertNotification::ClassName(), &Multi::InvertElementFromList);
    AddAnalyseNotificationCB(list, VEKKFLUIRemoveNotification::ClassName(), &Multi::RemoveElementFromList);
    AddAnalyseNotificationCB(list, VEKKFLUIReplaceNotification::ClassName(), &Multi::ReplaceElementFromList);
    AddAnalyseNotificationCB(this, VEKKFLUISelectorRemoveNotification::ClassName(), &Multi::RemoveAll);
    AddAnalyseNotificationCB(_panel, _panel->GetDiaCLOSENotification(), &Multi::ClosePanelFeatureList);
    AddAnalyseNotificationCB(_panel, _panel->GetWindCloseNotification(), &Multi::ClosePanelFeatureList);
    AddAnalyseNotificationCB(this, VEKGuiCommandStackNotification::ClassName(), &Multi::ReplaceUninversedElement);
}

// Called in list mode alone; elsewhere _bagButton keeps its initial value, which is why other
// methods test it.
void VEKKFLUISelectorMulti::BuildBagButton()
{
    _bagButton = new VEKDlgPushButton(GetFrame(), "PushBMulti");
    _bagButton->SetIconName("I_MultiSel");
    _bagButton->SetSensitivity(VEKDlgEnableIf(_bagSensitive));
    AddAnalyseNotificationCB(_bagButton, _bagButton->GetClickNotification(),
                             &VEKKFLUISelectorMulti::OpenPanelFeatureList);
}

void VEKKFLUISelectorMulti::LayOutWithBagButton()
{
    VEKDlgFrame* frame = GetFrame();
    const Widgets row = {GetLabel(), _editor, _bagButton, GetPushButton()};
    // Attachments made before are dropped first, so that the row follows just the tabulations set
    // below, with the bag button between the editor and the push button.
    for (const VEKDialog* widget : row)
        frame->ResetAttachment(widget);

    frame->SetHorizontalTabulation(10, VEKDlgAttachCentre, row);
    frame->SetVerticalTabulation(0, VEKDlgAttachStart, {GetLabel()});
    frame->SetVerticalTabulation(10, VEKDlgAttachStart, {_editor});
    frame->SetVerticalTabulation(20, VEKDlgAttachEnd, {_bagButton});
    frame->SetVerticalTabulation(30, VEKDlgAttachEnd, {GetPushButton()});
    frame->SetVerticalTabulation(40, VEKDlgAttachStretch, {_editor});
}

const char* VEKKFLUISelectorMulti::GetResourceFilename(int index) const
{
    return index <= 0 ? "VEKKFLUISelectorMulti" : VEKKFLUISelector::GetResourceFilename(index - 1);
}

// The features

VEKKFLUISelectorList* VEKKFLUISelectorMulti::GetKFLSelectorList()
{
    return _panel ? _panel->GetKFLSelectorList() : nullptr;
}

int VEKKFLUISelectorMulti::Size()
{
    VEKKFLUISelectorList* list = GetKFLSelectorList();
    return list ? list->GetSize() : 0;
}

VEKISpecObject_var VEKKFLUISelectorMulti::GetFeature()
{
    VEKKFLUISelectorList* list = GetKFLSelectorList();
    if (!list)
        return {};
    // A single feature is answered whether or not its line is selected. With several, the answer
    // is the selected one, or null when none or more than one is selected.
    return list->GetSize() == 1 ? list->GetFeatures()[1] : list->GetFeature();
}

HRESULT VEKKFLUISelectorMulti::GetFeature(VEKListValVEKISpecObject_var& features)
{
    VEKKFLUISelectorList* list = GetKFLSelectorList();
    if (!list)
        return E_FAIL;
    list->GetFeatureList(features);
    return S_OK;
}

void VEKKFLUISelectorMulti::SetFeature(const VEKISpecObject_var& givenFeature, VEKBoolean, const VEKUnicodeString& text)
{
    // A copy, since the given feature may be one of those that are about to be removed.
    const VEKISpecObject_var feature = givenFeature; // NOLINT(performance-unnecessary-copy-initialization)
    // Outside list mode each new feature takes the place of all former ones. In list mode features
    // accumulate, and a null feature is the way to empty the list.
    if (!_listMode || !feature)
        RemoveAllFeatures();
    VEKKFLUISelectorList* list = GetKFLSelectorList();
    if (!list || !feature)
        return;

    // The label comes first: the list reports an insertion to the command, which may change the list again.
    const auto [status, line] = list->GetNextPlacement();
    if (status == VEKKFLUISelectorList::Replacing)
        Set3DLabel(feature, line + 1);
    else
        Insert3DLabel(feature, line + 1);
    list->AddFeature(feature);
    // The summary comes last, since it is counted from the list and must find the new feature
    // there.
    UpdateLine(feature, text);
}

HRESULT VEKKFLUISelectorMulti::RemoveAllFeatures()
{
    if (VEKKFLUISelectorList* list = GetKFLSelectorList()) {
        // ClearList leaves the status alone, so it is reset separately; a replacement left pending
        // would otherwise fall on a line of the refilled list.
        list->ClearList();
        list->SetStatus(VEKKFLUISelectorList::Appending);
        Remove3DLabel();
        UpdateLine(nullptr, "");
    }
    return S_OK;
}

HRESULT VEKKFLUISelectorMulti::RemoveFeature(const VEKISpecObject_var& feature)
{
    VEKKFLUISelectorList* list = GetKFLSelectorList();
    // Locate counts from 1 and answers 0 for a feature that is not there, so 0 also serves for a
    // missing list. Line numbers are one less.
    const int position = list ? list->GetFeatures().Locate(feature) : 0;
    if (position == 0)
        return E_FAIL;
    RemoveLines({position - 1});
    return S_OK;
}

// Removes lines from the list, the labels and the summary. The lines must be ascending and at
// least one, and the list must exist: none of this is tested, so callers check first.
void VEKKFLUISelectorMulti::RemoveLines(const std::vector<int>& lines)
{
    VEKKFLUISelectorList* list = GetKFLSelectorList();
    list->RemoveFeature(lines.data(), static_cast<int>(lines.size()));
    // The line that a pending replacement was meant for is no longer selected.
    list->SetStatus(VEKKFLUISelectorList::Appending);
    for (const int line : lines | std::views::reverse)
        Remove3DLabel(line + 1);
    // Labels before the first removed line keep their numbers, so the refresh starts at that
    // place.
    Refresh3DLabel(lines.front() + 1);
    UpdateLine(nullptr, "");
}

// The summary

void VEKKFLUISelectorMulti::SetNoSelectionText(const VEKUnicodeString& text)
{
    _noSelectionText = text;
    if (_panel)
        _panel->SetNoSelectionText(text);
    // With features present the field shows them, and the text waits until the list is empty.
    if (Size() == 0)
        ShowOnlyFeature(nullptr, "");
}

void VEKKFLUISelectorMulti::UpdateLine(const VEKISpecObject_var&, const VEKUnicodeString& text)
{
    VEKKFLUISelectorList* list = GetKFLSelectorList();
    if (!list)
        return;
    // Setting the button again from _bagSensitive brings it back to the wanted state after each
    // change of the list.
    SetBagButtonSensitivity(VEKDlgEnableIf(_bagSensitive));
    // With none or one the field behaves like the single selector and shows the feature itself,
    // with the given text. From two on it shows a summary, and the text is not used.
    if (list->GetSize() <= 1) {
        ShowOnlyFeature(GetFeature(), text);
        return;
    }
    // No single feature stands for the field any more, so the base class's one is cleared, and the
    // push button is hidden.
    _feature = nullptr;
    Recount();
    UpdateText();
    if (VEKDlgPushButton* pushButton = GetPushButton())
        pushButton->SetVisibility(VEKDlgHide);
}

void VEKKFLUISelectorMulti::ShowOnlyFeature(const VEKISpecObject_var& feature, const VEKUnicodeString& text)
{
    _counts = {};
    // The call names the base class on purpose: the override here would change the list and come
    // back through UpdateLine.
    VEKKFLUISelector::SetFeature(feature, true, text);
    // An empty _counted forces a count from scratch. The one feature is then already recorded, so
    // a second one added behind it needs just its own look at geometry.
    _counted.RemoveAll();
    Recount();
}

// Brings _counts up to date with the list. _counted must hold exactly the features that _counts
// covers, in list order, as it decides what can be kept.
void VEKKFLUISelectorMulti::Recount()
{
    if (GetSelectionViewStyle() == NameView || Size() == 0)
        return;
    // Finding a feature's type means looking at its geometry, so a list that has only grown keeps its counts.
    const VEKListValVEKISpecObject_var& features = GetKFLSelectorList()->GetFeatures();
    // After A, B has been counted, a list A, B, C costs one look, at C. A replaced, removed or
    // inserted feature breaks the common start, and everything is counted again.
    if (_counted.IsEmpty() || !Extends(features, _counted)) {
        _counts = {};
        _counted.RemoveAll();
    }
    // The number to skip is fixed when the view is made, so appending to _counted inside the loop
    // does not make it skip more.
    for (const VEKISpecObject_var& feature : features | std::views::drop(_counted.Size())) {
        CountFeature(feature);
        _counted.Append(feature);
    }
}

void VEKKFLUISelectorMulti::UpdateText()
{
    VEKUnicodeString summary;
    // The order of the types here is the order in the text. With the default words, two edges and
    // three faces read "2 edges & 3 faces"; a count of 1 takes the singular title, and a type with
    // none is left out.
    for (const int type : {VertexType, EdgeType, FaceType}) {
        if (_counts[type] == 0)
            continue;
        if (!summary.IsEmpty())
            summary += " & ";
        summary += VEKUnicodeString::FromNumber(_counts[type]) +
                   (_counts[type] == 1 ? GetArrayTitles()[type] : _pluralWords[type]);
    }
    // Nothing is counted in the name view, nor in a list of volumes.
    if (summary.IsEmpty())
        summary = VEKUnicodeString::FromNumber(Size()) + GetResourceText("Elements", " elements");
    ShowLine(summary);
}

// The panel

HRESULT VEKKFLUISelectorMulti::SetBagButtonSensitivity(unsigned long sensitivity)
{
    if (!_bagButton)
        return E_FAIL;
    // Other values are ignored, though the answer is still S_OK. The state is remembered because
    // UpdateLine applies it again and the contextual menu offers its entry by it.
    if (sensitivity == VEKDlgEnable || sensitivity == VEKDlgDisable) {
        _bagButton->SetSensitivity(sensitivity);
        _bagSensitive = sensitivity == VEKDlgEnable;
    }
    return S_OK;
}

void VEKKFLUISelectorMulti::SetListSelectorTitle(const VEKUnicodeString& title)
{
    _listTitle = title;
}

void VEKKFLUISelectorMulti::OpenPanelFeatureList(VEKCommand*, VEKNotification*, void*)
{
    if (!_panel)
        return;
    // This field becomes the active one and the father is told before the window shows, so the
    // father can still prepare, for instance by setting the title, which is read afterwards.
    Select();
    SendToFather(_pushBagNotification.Get());
    if (!_listTitle.IsEmpty())
        _panel->SetTitle(_listTitle);
    _panel->SetVisibility(VEKDlgShow);
}

void VEKKFLUISelectorMulti::ClosePanelFeatureList(VEKCommand*, VEKNotification* notification, void*)
{
    if (!_panel)
        return;
    _panel->SetVisibility(VEKDlgHide);
    // A call without a notification just hides the panel, with no change of selection and no
    // message.
    if (!notification)
        return;
    // All lines end up selected, so closing leaves the whole list highlighted rather than the
    // lines last looked at. The father then gets the closing message with the editor as sender,
    // followed by this widget's own.
    GetKFLSelectorList()->SetSelect(VEKKFLUISelectorList::AllLines);
    _editor->SendNotification(GetFather(), notification);
    SendToFather(_pushCloseNotification.Get());
}

void VEKKFLUISelectorMulti::RemoveElementFromList(VEKCommand*, VEKNotification* notification, void*)
{
    // The selected features are copied before the lines go, since afterwards the list can no
    // longer tell which they were.
    const VEKListValVEKISpecObject_var selected = GetSelectedFeatures();
    if (auto* removal = dynamic_cast<VEKKFLUIRemoveNotification*>(notification)) {
        // The list sends the same notification object each time, so the features of the previous
        // removal must be cleared out first.
        removal->EmptyListSpecToRemove();
        for (const VEKISpecObject_var& feature : selected)
            removal->AppendSpecToRemove(feature);
    }
    // RemoveLines needs at least one line, which a selected feature guarantees. The father is told
    // afterwards and finds the list already without them.
    if (!selected.IsEmpty())
        RemoveLines(GetKFLSelectorList()->GetSelectorList()->GetSelect());
    SendToFather(notification);
}

void VEKKFLUISelectorMulti::InvertElementFromList(VEKCommand*, VEKNotification* notification, void*)
{
    // The list is left unchanged: the selected features are just attached, and the father does the
    // inversion.
    if (auto* inversion = _panel ? dynamic_cast<VEKKFLUIInvertNotification*>(notification) : nullptr) {
        inversion->EmptyListSpec();
        for (const VEKISpecObject_var& feature : GetSelectedFeatures())
            inversion->AppendSpec(feature);
    }
    SendToFather(notification);
}

void VEKKFLUISelectorMulti::ReplaceElementFromList(VEKCommand*, VEKNotification* notification, void*)
{
    if (!GetSelectedFeatures().IsEmpty())
        Select();
    else if (VEKKFLUISelectorList* list = GetKFLSelectorList())
        list->SetStatus(VEKKFLUISelectorList::Appending);
    SendToFather(notification);
}

VEKListValVEKISpecObject_var VEKKFLUISelectorMulti::GetSelectedFeatures()
{
    VEKListValVEKISpecObject_var selected;
    if (VEKKFLUISelectorList* list = GetKFLSelectorList())
        list->GetSelectedFeatureList(selected);
    return selected;
}

// The contextual menu

void VEKKFLUISelectorMulti::SetContextualMenu(const VEKGuiContextualMenuData& data)
{
    // `data` may be the frame's own, which is about to change.
    const VEKGuiContextualMenuData listData = data - MenuItem(removeItem);
    // The field gets the full data, while the panel's list goes without the remove item.
    VEKKFLUISelector::SetContextualMenu(data);
    if (_panel)
        _panel->SetContextualMenu(listData);
}

void VEKKFLUISelectorMulti::SetVisuContextualMenuOff()
{
    if (_panel)
        _panel->SetVisuContextualMenuOff();
    VEKKFLUISelector::SetVisuContextualMenuOff();
}

void VEKKFLUISelectorMulti::SetRemoveMenuOn()
{
    if (_panel)
        _panel->SetRemoveMenuOn();
    VEKKFLUISelector::SetRemoveMenuOn();
}

void VEKKFLUISelectorMulti::GetFeatureContextualActivation(VEKListValVEKISpecObject_var& features)
{
    // The field stands for all its features at once, so its menu acts on the whole list, not on
    // the lines selected in the panel.
    GetFeature(features);
}

void VEKKFLUISelectorMulti::ContextualMenuActivation(VEKCommand* sender, VEKNotification* notification, void* data)
{
    // The base class goes first, since the entry is added to the menu it has opened; without an
    // open menu there is nothing to add.
    VEKKFLUISelector::ContextualMenuActivation(sender, notification, data);
    VEKDlgContextualMenu* menu = GetOpenMenu();
    // The entry opens the panel, so it is offered from two features on, and just while the bag
    // button is meant to be usable.
    if (!menu || !_bagSensitive || Size() < 2)
        return;
    // A separator is added only when the menu already has at least two entries.
    if (menu->GetChildCount() > 1)
        new VEKDlgSeparatorItem(menu, "SeparatorMulti");
    auto* entry = new VEKDlgPushItem(menu, "ItemFtrListe");
    AddAnalyseNotificationCB(entry, entry->GetMenuIActivateNotification(),
                             &VEKKFLUISelectorMulti::OpenPanelFeatureList);
}

void VEKKFLUISelectorMulti::RemoveAll(VEKCommand*, VEKNotification* notification, void*)
{
    if (!notification)
        return;
    // The features must go into the notification before RemoveAllFeatures empties the list they
    // are read from.
    auto* removal = dynamic_cast<VEKKFLUISelectorRemoveNotification*>(notification);
    if (removal && _panel)
        removal->SetListOfSpecToRemove(GetKFLSelectorList()->GetFeatures());
    RemoveAllFeatures();
    SendToFather(notification);
}

void VEKKFLUISelectorMulti::ReplaceUninversedElement(VEKCommand*, VEKNotification* notification, void*)
{
    // The list notes the replacement, and from there the notification climbs on to the command.
    VEKCommand* list = IsAboutAnInverse(notification) ? GetKFLSelectorList() : nullptr;
    // Notifications that are not about an inverse skip the list and go straight to the father.
    SendNotification(list ? list : GetFather(), notification);
}

// 3D labels

void VEKKFLUISelectorMulti::SetInitLabel(const int& enabled)
{
    // Labels that missed a change of the list would stand on the wrong features, so there are all of them or none.
    _labelsEnabled = enabled != 0;
    Remove3DLabel();
    // The label number equals the feature's position, counted from 1. Without a list Size answers
    // 0, so the loop does not reach the null pointer.
    for (int index = 1; index <= Size(); ++index)
        Set3DLabel(GetKFLSelectorList()->GetFeatures()[index], index);
}

void VEKKFLUISelectorMulti::Activate3DLabel(void* label)
{
    VEKKFLUISelectorList* list = GetKFLSelectorList();
    if (const int index = list ? Locate3DLabel(label) : 0) {
        list->SetSelect(index - 1);
        list->SetFirstLine(index - 1);
    }
    VEKKFLUISelector::Activate3DLabel(label);
}

HRESULT VEKKFLUISelectorMulti::Get3DLabelsDisplayRemoveReplaceOptions(VEKBoolean& remove, VEKBoolean& replace)
{
    if (_labelOptionsOverridden)
        return VEKKFLUISelector::Get3DLabelsDisplayRemoveReplaceOptions(remove, replace);
    VEKKFLUISelectorList* list = GetKFLSelectorList();
    // A view-only list offers neither option, RemoveOnly offers remove, and the other types offer
    // both. Without a list both are false and the call fails; replace is tested after remove, so
    // the null list is not read.
    remove = list && list->GetSelectorType() != VEKKFLUISelectorList::ViewOnly;
    replace = remove && list->GetSelectorType() != VEKKFLUISelectorList::RemoveOnly;
    return list ? S_OK : E_FAIL;
}

void VEKKFLUISelectorMulti::ReceivedRepRemoveNotification(VEKCommand*, VEKNotification* notification, void*)
{
    // When the options are overridden, the father handles the request itself, and the list is left
    // unchanged.
    if (_labelOptionsOverridden) {
        SendToFather(notification);
        return;
    }
    const auto* request = dynamic_cast<VEKKFLUIRepRemoveNotification*>(notification);
    // A copy is held here, because the feature is still needed for the message after it has left
    // the list.
    const VEKISpecObject_var feature =
        request ? TakeRequestOn(request->GetListOfSpecToRemove(), VEKKFLUISelectorList::Appending) : nullptr;
    if (!feature)
        return;
    // The label's request is turned into the list's own remove notification, so the father sees
    // the same message as after a click on the button. The cast to a reference throws if the type
    // does not match.
    auto& removal = dynamic_cast<VEKKFLUIRemoveNotification&>(*GetKFLSelectorList()->GetRemoveNotification());
    removal.EmptyListSpecToRemove();
    removal.AppendSpecToRemove(feature);
    RemoveFeature(feature);
    SendToFather(&removal);
}

void VEKKFLUISelectorMulti::ReceivedRepReplaceNotification(VEKCommand*, VEKNotification* notification, void*)
{
    const auto* request = dynamic_cast<VEKKFLUIRepReplaceNotification*>(notification);
    // Nothing is replaced yet: the line is selected and the status set, so the next SetFeature
    // puts its feature there. A request that cannot be matched to one line is dropped without a
    // message.
    if (_labelOptionsOverridden)
        SendToFather(notification);
    else if (request && TakeRequestOn(request->GetListOfSpecToReplace(), VEKKFLUISelectorList::Replacing))
        SendToFather(GetKFLSelectorList()->GetReplaceNotification());
}

// Prepares the list for a request made on a 3D label and answers the feature concerned. The
// request must name exactly one feature, and that one must be in the list; otherwise the answer is
// null and nothing changes.
VEKISpecObject_var VEKKFLUISelectorMulti::TakeRequestOn(const VEKListValVEKISpecObject_var& features,
                                                        VEKKFLUISelectorList::Status status)
{
    VEKKFLUISelectorList* list = GetKFLSelectorList();
    const int position = list && features.Size() == 1 ? list->GetFeatures().Locate(features[1]) : 0;
    if (position == 0)
        return {};
    // Clearing first leaves the requested line as the sole selection, which a replacement relies
    // on to find its place.
    list->ClearSelect();
    list->SetSelect(position - 1);
    list->Select();
    // The status is set after the selection, since selecting a line notifies the father, and a
    // change made in answer to that would otherwise override it.
    list->SetStatus(status);
    Select();
    return features[1];
}
