/*
 * Turns contextual menu data into dialog entries, and starts display commands on features.
 * FillMenu has the items converted into widgets and records, then passes each complete record to
 * the caller's subscription. StartStaticVisuCommand takes the other direction: from a notification
 * it finds the command header and the drawn features, then starts the command on one path or swaps
 * the visibility of several.
 */
#include <quorlith/menus/VEKGuiCommandStackPrivateServices.h>

#include <foundation/VEKScopeExit.h>
#include <model/VEKIBuildPath.h>
#include <model/VEKIVisProperties.h>
#include <quorlith/menus/VEKGuiCommandStackDefaultVisuNotification.h>
#include <quorlith/menus/VEKGuiContextualMenuData.h>
#include <quorlith/menus/VEKIKFLCtxItem.h>
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>
#include <scene/VEKHSO.h>
#include <scene/VEKVisContextualManager.h>
#include <shell/VEKCmdShow.h>
#include <shell/VEKCommandHeader.h>
#include <shell/VEKFrmEditor.h>
#include <widgets/VEKDlgCheckItem.h>
#include <widgets/VEKDlgMenu.h>
#include <widgets/VEKDlgPushItem.h>
#include <widgets/VEKDlgSeparatorItem.h>

#include <ranges>

namespace {

/// Makes the entries of one menu. An answer that an item does not write is carried over from the item before it.
class MenuBuilder
{
public:
    // The feature list is kept by reference, so it must outlive the builder.
    MenuBuilder(VEKDlgMenu* menu, const VEKListValVEKISpecObject_var& features) : _menu(menu), _features(features) {}

    /// Answers a record when the item gets an entry that launches something.
    std::optional<VEKGuiCommandStackCallBacksData> Add(VEKIKFLCtxItem& item)
    {
        VEKString name;
        // Availability and name are settled before anything is created, so a refused or nameless
        // item leaves no trace in the menu.
        if (FAILED(item.GetAvailability(_offered, _checkState, _features)) || !_offered || FAILED(item.GetName(name)))
            return std::nullopt;
        // A separator needs an entry before it, so the menu never opens with one.
        if (SUCCEEDED(item.GetSeparatorBefore(_separator)) && _separator && _hasEntries)
            new VEKDlgSeparatorItem(_menu, "Separator");

        // A failed type gives an empty entry, while a success that writes nothing reuses the type
        // of the item before.
        const Entry entry = SUCCEEDED(item.GetItemType(_type)) ? MakeEntry(name) : Entry();
        if (!entry.widget)
            return std::nullopt;
        // Set as soon as a widget exists, even if no record follows, because the entry is visible
        // and a later separator may stand after it.
        _hasEntries = true;
        if (VEKString icon; SUCCEEDED(item.GetIconName(icon)))
            entry.widget->SetIconName(icon);
        if (VEKUnicodeString title; SUCCEEDED(item.GetTitle(title)))
            entry.widget->SetTitle(title);

        VEKNotification* toLaunch = nullptr;
        // The widget is already in the menu here. An entry without a notification stays visible
        // but gets no record, so FillMenu subscribes nothing for it.
        if (FAILED(item.GetNotification(toLaunch)) || !toLaunch || !entry.chosen)
            return std::nullopt;
        return VEKGuiCommandStackCallBacksData(entry.widget, entry.chosen, toLaunch);
    }

private:
    struct Entry
    {
        VEKDialog* widget = nullptr;
        VEKNotification* chosen = nullptr;
    };

    // Creates the widget for _type and pairs it with the notification that tells of its use:
    // activation for a push entry, modification for a check entry.
    Entry MakeEntry(const VEKString& name) const
    {
        if (_type == VEKIKFLCtxItem::PushEntry) {
            auto* push = new VEKDlgPushItem(_menu, name);
            return {push, push->GetMenuIActivateNotification()};
        }
        if (_type == VEKIKFLCtxItem::CheckEntry) {
            auto* check = new VEKDlgCheckItem(_menu, name);
            // This is the state that GetAvailability left in Add, which is why that call has to
            // come first.
            check->SetState(_checkState, VEKDlgSilently);
            return {check, check->GetChkIModifyNotification()};
        }
        // Another type gives a null widget, which Add takes as no entry.
        return {};
    }

    VEKDlgMenu* _menu;
    const VEKListValVEKISpecObject_var& _features;
    VEKBoolean _offered = VEKFalse;
    std::uint32_t _checkState = VEKDlgUnchecked;
    VEKBoolean _separator = VEKFalse;
    int _type = 0;
    bool _hasEntries = false;
};

/// A local inverse is not drawn itself: the element that it inverts is.
VEKISpecObject_var DrawnFeatureOf(const VEKISpecObject_var& feature)
{
    VEKISpecObject_var element;
    // The feature itself is the fallback when it is no local inverse or when no inverted element
    // was found.
    return VEKGuiBasicUtilitiesServices::IsLocalInverse(feature, element) && element ? element : feature;
}

VEKRef<VEKPathElement> PathOf(const VEKIBuildPath_var& feature, const VEKPathElement* workingPath)
{
    // Null when the feature does not answer VEKIBuildPath or when there is no working path.
    return feature && workingPath ? feature->ExtractPathElement(workingPath) : nullptr;
}

void StartEvenIfUnavailable(VEKCommandHeader& header)
{
    if (header.IsAvailable()) {
        header.StartCommand();
        return;
    }
    // The header is made available just for the start. The scope exit puts it back even if
    // StartCommand throws.
    header.BecomeAvailable();
    const VEKScopeExit restore([&] { header.BecomeUnavailable(); });
    header.StartCommand();
}

void StartOnPath(VEKCommandHeader& header, VEKHSO* highlighted, VEKPathElement* path)
{
    // Tested before the highlight is emptied, so a feature without a path leaves the present
    // highlight alone.
    if (!path || !highlighted)
        return;
    highlighted->Empty();
    highlighted->AddElement(path);
    // Highlight and selection are both set to the path before the start, so that the command finds
    // it selected. Without a contextual manager the highlight changes but nothing starts.
    if (VEKVisContextualManager* context = VEKVisContextualManager::GetContextualManager()) {
        context->SetSelection(path);
        StartEvenIfUnavailable(header);
    }
}

/// All go the way of the first that tells whether it is shown.
int SwappedShowState(const VEKListValVEKISpecObject_var& features)
{
    // With a shown feature first and a hidden one second, the answer is VEKNoShowAttr for both.
    // Features that cannot tell are passed over.
    for (const VEKIVisProperties_var properties : features) {
        VEKVisPropertiesValues values;
        int show = VEKShowAttr;
        if (!properties || FAILED(properties->GetPropertiesAtt(values, VEKVPShow, VEKVPGlobalType)) ||
            FAILED(values.GetShowAttr(show)))
            continue;
        if (show == VEKShowAttr)
            return VEKNoShowAttr;
        // Hidden becomes shown, and a value that is neither is returned unchanged.
        return show == VEKNoShowAttr ? VEKShowAttr : show;
    }
    // Reached when no feature could tell, and also for an empty list.
    return VEKShowAttr;
}

void SwapHideShow(const VEKListValVEKISpecObject_var& features, const VEKPathElement* workingPath)
{
    // The paths are gathered first so that a single command applies one state to them all.
    const auto paths = VEKMake<VEKSO>();
    for (const VEKISpecObject_var& feature : features)
        paths->AddElement(PathOf(feature, workingPath).Get());
    (new VEKCmdShow)->SetPathAndState(paths.Get(), SwappedShowState(features));
}

} // namespace

// Appends to oCallbacks records that the caller must delete. A null menu adds none, and the last
// argument is not used.
void VEKGuiCommandStackPrivateServices::ConvertCtxComponentsIntoCtxMenus(
    const VEKGuiContextualMenuData& data, VEKDlgMenu* menu, VEKListPtrVEKGuiCommandStackCallBacksData& oCallbacks,
    const VEKListValVEKISpecObject_var& features, VEKBoolean)
{
    if (!menu)
        return;
    VEKListPtrVEKBaseUnknown items;
    data.GetListOfCtxItemComponents(items);
    // One builder serves the whole menu, since the carried-over answers and the separator test
    // span its items.
    MenuBuilder builder(menu, features);
    // The cast relies on GetListOfCtxItemComponents filling the list with VEKIKFLCtxItem pointers
    // alone.
    for (VEKBaseUnknown* item : items)
        if (const auto record = builder.Add(static_cast<VEKIKFLCtxItem&>(*item)))
            oCallbacks.Append(new VEKGuiCommandStackCallBacksData(*record));
}

void VEKGuiCommandStackPrivateServices::FillMenu(const VEKGuiContextualMenuData& data, VEKDlgMenu* menu,
                                                 const VEKListValVEKISpecObject_var& features, VEKBoolean newDisplay,
                                                 const Subscribe& subscribe)
{
    VEKListPtrVEKGuiCommandStackCallBacksData records;
    // Declared after the records, so it runs while the list still exists, also when subscribe
    // throws.
    const VEKScopeExit deleteRecords([&] {
        for (const VEKGuiCommandStackCallBacksData* record : records)
            delete record;
    });
    ConvertCtxComponentsIntoCtxMenus(data, menu, records, features, newDisplay);

    // Entries are subscribed from last to first: a menu of A, B, C subscribes C, B, A.
    for (const VEKGuiCommandStackCallBacksData* record : std::views::reverse(records)) {
        VEKCommand* entry = nullptr;
        VEKNotification* chosen = nullptr;
        VEKNotification* toLaunch = nullptr;
        // The getters fail on null, so subscribe receives three pointers that are set.
        if (SUCCEEDED(record->GetCommand(entry)) && SUCCEEDED(record->GetNotification(chosen)) &&
            SUCCEEDED(record->GetNotificationToLaunch(toLaunch)))
            subscribe(entry, chosen, toLaunch);
    }
}

void VEKGuiCommandStackPrivateServices::StartStaticVisuCommand(VEKGuiCommandStackDefaultVisuNotification* notification)
{
    // A null notification gives a null header, so the test below covers both.
    VEKCommandHeader* header =
        notification ? VEKCommandHeader::GetHeaderFromList(notification->GetHeaderName()) : nullptr;
    const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    if (!header || !editor)
        return;

    VEKListValVEKISpecObject_var features;
    notification->GetListOfFeatures(features);
    std::ranges::transform(features, features.begin(), DrawnFeatureOf);
    const VEKRef<VEKPathElement> workingPath = VEKGuiBasicUtilitiesServices::GetWorkingPathFrmEditor();

    // The list counts from 1. One feature takes any header, several are handled for
    // ImmediatSwapHideShow alone, and an empty list does nothing.
    if (features.Size() == 1)
        StartOnPath(*header, editor->GetHSO(), PathOf(features[1], workingPath.Get()).Get());
    else if (features.Size() > 1 && notification->GetHeaderName() == "ImmediatSwapHideShow")
        SwapHideShow(features, workingPath.Get());
}
