#include <quorlith/widgets/VEKKFLUIModesSelectorList.h>

#include "InputFeatures.h"
#include "MenuItems.h"

#include <foundation/VEKError.h>
#include <model/VEKIBuildPath.h>
#include <quorlith/menus/VEKGuiCommandStackNotification.h>
#include <quorlith/widgets/VEKKFLUIWidgetNotifications.h>
#include <scene/VEKHSO.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <widgets/VEKDlgCheckButton.h>
#include <widgets/VEKDlgSelectorList.h>

#include <numeric>

namespace {

constexpr const char* widgetName = "VEKKFLUIModesSelectorList";

// The number given to these two tells one outcome from another in the error service; callers read it there.
HRESULT Success(int outcome)
{
    return VEKError::GetReturn(true, widgetName, outcome);
}

HRESULT Failure(int outcome)
{
    return VEKError::GetReturn(false, widgetName, outcome);
}

bool CanBuildPath(const VEKISpecObject_var& feature)
{
    return static_cast<bool>(VEKIBuildPath_var(feature));
}

enum class Change
{
    Add,
    Remove
};

/// Changes the set in one batch. Stops, and answers false, at the first feature that cannot build its path.
bool ChangeHighlight(VEKHSO* highlighted, Change change, const VEKListValVEKISpecObject_var& features)
{
    const auto end = std::ranges::find_if_not(features, CanBuildPath);
    if (highlighted) {
        const VEKRef<VEKPathElement> workingPath = WorkingPath();
        for (auto feature = features.begin(); feature != end; ++feature) {
            const VEKRef<VEKPathElement> path = PathOf(*feature, workingPath);
            change == Change::Add ? highlighted->AddElements(path.Get()) : highlighted->RemoveElements(path.Get());
        }
        change == Change::Add ? highlighted->EndAddElements() : highlighted->EndRemoveElements();
    }
    return end == features.end();
}

} // namespace

VEKKFLUIModesSelectorList::VEKKFLUIModesSelectorList(VEKDialog* parent, const VEKString& name, VEKDlgStyle style,
                                                     const VEKGuiContextualMenuData& menuData)
    : VEKGuiCommandStackFrame(parent, name, style, menuData), _list(CreateFeatureList("SelectorList")),
      _highlighted(CurrentHighlightedSet())
{
    if (!_list)
        return;
    _noSelectionText = GetResourceText("NoSelection", "No selection");
    ShowNoSelection();
    RememberEveryLine();
    ShowSelection();
    AddAnalyseNotificationCB(_list, _list->GetListSelectNotification(), &VEKKFLUIModesSelectorList::SelectorClickEvent);

    VEKDlgFrame* buttonFrame = BuildButtons();
    if (!buttonFrame)
        return;
    LayOut(buttonFrame);

    CreateContextualMenu(_list);
    AddAnalyseNotificationCB(this, VEKKFLUIReplaceNotification::ClassName(), &VEKKFLUIModesSelectorList::ReplaceEvent);
    AddAnalyseNotificationCB(this, VEKGuiCommandStackNotification::ClassName(),
                             &VEKKFLUIModesSelectorList::ReplaceUninversedElement);
    IsG0SelectionChainMenuAvailable(menuData);
    IsG1SelectionChainMenuAvailable(menuData);
}

VEKKFLUIModesSelectorList::~VEKKFLUIModesSelectorList() = default;

VEKDlgFrame* VEKKFLUIModesSelectorList::BuildButtons()
{
    auto* frame = new VEKDlgFrame(this, "ButtonsFrame", VEKDlgFrameBorderless);
    const auto build = [&](const char* name, auto onChange) {
        auto* button = frame ? new VEKDlgCheckButton(frame, name, VEKDlgLeftAligned) : nullptr;
        if (button) {
            button->SetSensitivity(VEKDlgDisable);
            AddAnalyseNotificationCB(button, button->GetDoubleClickNotification(),
                                     &VEKKFLUIModesSelectorList::ButtonDblClickEvent);
            AddAnalyseNotificationCB(button, button->GetModifyNotification(), onChange);
        }
        return button;
    };
    _appendButton = build("Append", &VEKKFLUIModesSelectorList::AppendClickEvent);
    _removeButton = build("Remove", &VEKKFLUIModesSelectorList::RemoveClickEvent);
    return _appendButton && _removeButton ? frame : nullptr;
}

void VEKKFLUIModesSelectorList::LayOut(VEKDlgFrame* buttonFrame)
{
    buttonFrame->SetHorizontalTabulation(1, VEKDlgAttachStart, {_appendButton, _removeButton});
    buttonFrame->SetHorizontalTabulation(2, VEKDlgAttachEnd, {_appendButton, _removeButton});
    buttonFrame->SetVerticalTabulation(1, VEKDlgAttachStart, {_appendButton});
    buttonFrame->SetVerticalTabulation(2, VEKDlgAttachStretch, {_appendButton});
    buttonFrame->SetVerticalTabulation(3, VEKDlgAttachStart, {_removeButton});
    buttonFrame->SetVerticalTabulation(4, VEKDlgAttachStretch, {_removeButton});

    SetHorizontalTabulation(1, VEKDlgAttachStart, {_list});
    SetHorizontalTabulation(2, VEKDlgAttachStretch, {_list});
    SetHorizontalTabulation(3, VEKDlgAttachStart, {buttonFrame});
    SetHorizontalTabulation(4, VEKDlgAttachEnd, {buttonFrame});
    SetVerticalTabulation(1, VEKDlgAttachStart, {_list, buttonFrame});
    SetVerticalTabulation(2, VEKDlgAttachStretch, {_list, buttonFrame});
}

const char* VEKKFLUIModesSelectorList::GetResourceFilename(int index) const
{
    return index <= 0 ? widgetName : VEKDlgFrame::GetResourceFilename(index - 1);
}

void VEKKFLUIModesSelectorList::ShowNoSelection()
{
    _list->SetLine(_noSelectionText, 0, VEKDlgInsertLine);
}

const VEKISpecObject_var& VEKKFLUIModesSelectorList::operator[](int position) const
{
    static const VEKISpecObject_var none;
    return _features.HasPosition(position) ? _features[position] : none;
}

VEKListValVEKISpecObject_var VEKKFLUIModesSelectorList::EntriesOn(const std::vector<int>& lines) const
{
    VEKListValVEKISpecObject_var entries;
    for (const int line : lines)
        entries.Append((*this)[line + 1]);
    return entries;
}

// Appending

HRESULT VEKKFLUIModesSelectorList::Append(const VEKISpecObject_var& feature, VEKBoolean select, VEKBoolean highlight)
{
    if (!feature)
        return Failure(668);
    if (highlight && !_highlighted)
        return Failure(669);
    if (!_list)
        return Failure(671);

    if (select)
        ReadSelectionBeforeAppending();
    AddEntry(feature, {}, select);
    if (select)
        ShowSelection();
    if (select && highlight && !ChangeHighlight(_highlighted, Change::Add, {_features.Last()}))
        return Failure(720);
    return Success(749);
}

HRESULT VEKKFLUIModesSelectorList::Append(const VEKListValVEKISpecObject_var& features,
                                          const VEKListValVEKUnicodeString& texts, VEKBoolean select,
                                          VEKBoolean highlight)
{
    if (features.IsEmpty())
        return Success(771);
    if (highlight && !_highlighted)
        return Failure(772);
    if (!_list)
        return Failure(774);

    if (select)
        ReadSelectionBeforeAppending();
    for (int position = 1; position <= features.Size(); ++position)
        if (features[position])
            AddEntry(features[position], texts.HasPosition(position) ? texts[position] : VEKUnicodeString(), select);
    if (select)
        ShowSelection();

    if (select && highlight) {
        if (!WorkingPath())
            return Failure(890);
        VEKListValVEKISpecObject_var withPath = features;
        withPath.RemoveIf(std::not_fn(CanBuildPath));
        ChangeHighlight(_highlighted, Change::Add, withPath);
    }
    return Success(892);
}

HRESULT VEKKFLUIModesSelectorList::Append(const VEKListValVEKISpecObject_var& features, VEKBoolean select,
                                          VEKBoolean highlight)
{
    return Append(features, {}, select, highlight);
}

void VEKKFLUIModesSelectorList::ReadSelectionBeforeAppending()
{
    _selection = _features.IsEmpty() ? std::vector<int>() : _list->GetSelect();
}

void VEKKFLUIModesSelectorList::AddEntry(const VEKISpecObject_var& feature, const VEKUnicodeString& suffix, bool select)
{
    const VEKUnicodeString text = VEKPyvUtilitiesServices::GetSpecDisplayName(feature) + suffix;
    const int line = _features.IsEmpty() ? _list->SetLine(text, 0, VEKDlgOverwriteLine) : _list->SetLine(text);
    _features.Append(feature);
    if (select)
        _selection.push_back(line);
}

// Removing

HRESULT VEKKFLUIModesSelectorList::Remove(int position, VEKBoolean unhighlight)
{
    if (!_features.HasPosition(position))
        return Failure(905);
    if (unhighlight && !_highlighted)
        return Failure(906);

    if (unhighlight && !ChangeHighlight(_highlighted, Change::Remove, {_features[position]}))
        return Failure(915);
    RemoveEntries({position - 1});
    return Success(971);
}

HRESULT VEKKFLUIModesSelectorList::Remove(const VEKRawCollint& positions, VEKBoolean unhighlight)
{
    if (positions.IsEmpty())
        return Success(987);
    if (std::ranges::min(positions) < 1 || std::ranges::max(positions) > Size())
        return Failure(991);
    if (unhighlight && !_highlighted)
        return Failure(994);

    std::vector<int> lines;
    for (const int position : positions)
        lines.push_back(position - 1);
    lines = DistinctLines(lines.data(), positions.Size(), Size());

    if (unhighlight && !WorkingPath())
        return Failure(1011);
    if (unhighlight && !ChangeHighlight(_highlighted, Change::Remove, EntriesOn(lines)))
        return Failure(1015);
    RemoveEntries(lines);
    return Success(1083);
}

void VEKKFLUIModesSelectorList::RemoveEntries(const std::vector<int>& lines)
{
    TakeLines(_features, lines);
    _list->ClearLine(lines);
    if (_features.IsEmpty())
        ShowNoSelection();

    std::erase_if(_selection, [&](int line) { return std::ranges::binary_search(lines, line); });
    for (int& line : _selection)
        line -= static_cast<int>(std::ranges::lower_bound(lines, line) - lines.begin());
    ShowSelection();
    if (_selection.empty())
        SetBothButtons(VEKDlgUnchecked, VEKDlgNotifying);
}

HRESULT VEKKFLUIModesSelectorList::RemoveAll(VEKBoolean unhighlight)
{
    if (_features.IsEmpty())
        return Success(1095);
    if (unhighlight) {
        if (!_highlighted)
            return Failure(1097);
        if (!WorkingPath())
            return Failure(1114);
        const VEKListValVEKISpecObject_var selected = EntriesOn(_selection);
        if (!ChangeHighlight(_highlighted, Change::Remove, selected))
            return Failure(selected.Contains(nullptr) ? 1117 : 1119);
    }

    _list->ClearLine();
    ShowNoSelection();
    _selection.clear();
    _features.RemoveAll();
    SetBothButtons(VEKDlgUnchecked, VEKDlgNotifying);
    return Success(1166);
}

// Splitting the picks

int VEKKFLUIModesSelectorList::Locate(const VEKISpecObject_var& feature, int start) const
{
    if (!feature || start >= Size())
        return 0;
    for (int position = std::max(start, 0) + 1; position <= Size(); ++position)
        if (_features[position] == feature || DesignateSameCells(feature, _features[position]))
            return position;
    return 0;
}

HRESULT VEKKFLUIModesSelectorList::Sort(const VEKListValVEKISpecObject_var& picked,
                                        VEKListValVEKISpecObject_var& toAppend, VEKRawCollint& toRemove,
                                        VEKBoolean noRemoval)
{
    if (picked.IsEmpty())
        return Success(603);
    if (!_highlighted)
        return Failure(604);
    if (!_list)
        return Failure(605);
    const VEKKFLMode mode = GetMode();
    if (mode == UndefinedMode)
        return Failure(610);

    const bool collectsPositions = !noRemoval && mode != AppendMode;
    const bool onlyRemoves = !noRemoval && mode == RemoveMode;
    for (const VEKISpecObject_var& feature : picked) {
        const int position = Locate(feature);
        if (position != 0 && collectsPositions)
            toRemove.Append(position);
        if (position != 0 ? mode == ReplaceMode : !onlyRemoves)
            toAppend.Append(feature);
        else if (!_features.Contains(feature))
            VEKPyvUtilitiesServices::RemoveBRep(feature);
    }
    _highlighted->EndRemoveElements();

    if (mode == ReplaceMode)
        GetSelection(toRemove);
    std::ranges::sort(toRemove);
    if (mode == ReplaceMode)
        toRemove = VEKRawCollint(std::vector<int>(toRemove.begin(), std::unique(toRemove.begin(), toRemove.end())));
    return Success(656);
}

// The selection

HRESULT VEKKFLUIModesSelectorList::Select()
{
    return SelectThrough(_list);
}

VEKNotification* VEKKFLUIModesSelectorList::SelectorClickNotification()
{
    return _list ? _list->GetListSelectNotification() : nullptr;
}

void VEKKFLUIModesSelectorList::RememberEveryLine()
{
    _selection.resize(std::max(Size(), 1));
    std::iota(_selection.begin(), _selection.end(), 0);
}

void VEKKFLUIModesSelectorList::ShowSelection(int notify)
{
    _list->ClearSelect();
    _list->SetSelect(_selection, notify);
}

HRESULT VEKKFLUIModesSelectorList::GetSelection(VEKListValVEKISpecObject_var& features) const
{
    if (_features.IsEmpty())
        return Success(1260);
    if (_selection.empty())
        return Success(1261);
    for (const VEKISpecObject_var& entry : EntriesOn(_selection))
        if (entry)
            features.Append(entry);
    return Success(1272);
}

HRESULT VEKKFLUIModesSelectorList::GetSelection(VEKRawCollint& positions) const
{
    if (_features.IsEmpty())
        return Success(1284);
    if (_selection.empty())
        return Success(1285);
    for (const int line : _selection)
        positions.Append(line + 1);
    return Success(1293);
}

HRESULT VEKKFLUIModesSelectorList::SetSelection(const VEKListValVEKISpecObject_var& features)
{
    if (!_list)
        return Failure(1395);
    if (!WorkingPath())
        return Failure(1399);
    if (!_features.IsEmpty() && !ChangeHighlight(_highlighted, Change::Remove, EntriesOn(_selection)))
        return Failure(1418);

    _list->ClearSelect();
    _selection.clear();
    if (features.IsEmpty())
        return Success(1459);
    for (const VEKISpecObject_var& feature : features)
        if (const int position = Locate(feature))
            _selection.push_back(position - 1);
    if (!ChangeHighlight(_highlighted, Change::Add, features))
        return Failure(1489);
    ShowSelection();
    return Success(1509);
}

HRESULT VEKKFLUIModesSelectorList::SelectAll()
{
    if (!_list)
        return Failure(1178);
    RememberEveryLine();
    ShowSelection();
    if (!WorkingPath())
        return Failure(1213);
    return ChangeHighlight(_highlighted, Change::Add, _features) ? Success(1247) : Failure(1217);
}

HRESULT VEKKFLUIModesSelectorList::SetFocus()
{
    if (!_list)
        return Failure(214);
    if (_selection.empty())
        RememberEveryLine();
    ShowSelection(VEKDlgNotifying);
    return Success(238);
}

HRESULT VEKKFLUIModesSelectorList::Highlight()
{
    if (_selection.empty())
        return Success(250);
    if (!_highlighted)
        return Failure(253);
    ShowSelection();
    if (_features.IsEmpty())
        return Success(311);
    if (!WorkingPath())
        return Failure(275);
    return ChangeHighlight(_highlighted, Change::Add, EntriesOn(_selection)) ? Success(311) : Failure(284);
}

HRESULT VEKKFLUIModesSelectorList::UnHighlight()
{
    if (_selection.empty())
        return Success(323);
    if (!_highlighted)
        return Failure(326);
    _list->ClearSelect();
    if (_features.IsEmpty())
        return Success(383);
    if (!WorkingPath())
        return Failure(346);
    return ChangeHighlight(_highlighted, Change::Remove, EntriesOn(_selection)) ? Success(383) : Failure(355);
}

void VEKKFLUIModesSelectorList::SelectorClickEvent(VEKCommand*, VEKNotification* notification, void*)
{
    SendNotification(this, notification);
    if (!_highlighted || _features.IsEmpty() || !WorkingPath())
        return;
    if (!ChangeHighlight(_highlighted, Change::Remove, EntriesOn(_selection)))
        return;
    _selection = _list->GetSelect();
    if (_selection.empty() || !ChangeHighlight(_highlighted, Change::Add, EntriesOn(_selection)))
        return;
    // A replacement is meant for the line that was selected when it was asked.
    if (GetMode() == ReplaceMode)
        Refresh();
}

// The modes

VEKKFLUIModesSelectorList::VEKKFLMode VEKKFLUIModesSelectorList::GetMode() const
{
    for (const VEKDlgCheckButton* button : {_appendButton, _removeButton})
        if (!button || (button->GetState() != VEKDlgChecked && button->GetState() != VEKDlgUnchecked))
            return UndefinedMode;
    if (_appendButton->IsChecked())
        return _removeButton->IsChecked() ? ReplaceMode : AppendMode;
    return _removeButton->IsChecked() ? RemoveMode : NoMode;
}

HRESULT VEKKFLUIModesSelectorList::Refresh()
{
    if (!_appendButton)
        return Failure(422);
    if (!_removeButton)
        return Failure(423);
    if (!_modesLocked)
        SetBothButtons(VEKDlgUnchecked, VEKDlgNotifying);
    for (VEKDlgCheckButton* button : {_appendButton, _removeButton})
        button->SetSensitivity(VEKDlgEnableIf(!_features.IsEmpty()));
    return Success(440);
}

void VEKKFLUIModesSelectorList::SetBothButtons(unsigned long state, int notify)
{
    for (VEKDlgCheckButton* button : {_appendButton, _removeButton})
        if (button)
            button->SetState(state, notify);
}

void VEKKFLUIModesSelectorList::AppendClickEvent(VEKCommand*, VEKNotification*, void*)
{
    _modesLocked = false;
    if (_removeButton)
        _removeButton->SetState(VEKDlgUnchecked);
}

void VEKKFLUIModesSelectorList::RemoveClickEvent(VEKCommand*, VEKNotification*, void*)
{
    _modesLocked = false;
    if (_appendButton)
        _appendButton->SetState(VEKDlgUnchecked);
}

void VEKKFLUIModesSelectorList::ButtonDblClickEvent(VEKCommand*, VEKNotification*, void*)
{
    _modesLocked = true;
}

void VEKKFLUIModesSelectorList::EnterReplaceMode()
{
    if (SizeOfSelection() == 1)
        SetBothButtons(VEKDlgChecked, VEKDlgSilently);
}

// The contextual menu

void VEKKFLUIModesSelectorList::ReplaceEvent(VEKCommand*, VEKNotification*, void*)
{
    EnterReplaceMode();
}

void VEKKFLUIModesSelectorList::ReplaceUninversedElement(VEKCommand*, VEKNotification* notification, void*)
{
    if (IsAboutAnInverse(notification))
        EnterReplaceMode();
    SendToFather(notification);
}

void VEKKFLUIModesSelectorList::SetCtxMenu(const VEKGuiContextualMenuData& data)
{
    _menuData = data;
    IsG0SelectionChainMenuAvailable(data);
    IsG1SelectionChainMenuAvailable(data);
}

void VEKKFLUIModesSelectorList::GetFeatureContextualActivation(VEKListValVEKISpecObject_var& features)
{
    const int line = _list ? _list->GetContextualLine() : VEKDlgNoLine;
    if (_list && !_list->IsSelected(line)) {
        _selection.assign(line == VEKDlgNoLine ? 0 : 1, line);
        ShowSelection();
        Highlight();
    }
    GetSelection(features);
    if (_list)
        OfferSelectionChainItems(line != VEKDlgNoLine && !features.IsEmpty());
    SetItemOffered(_menuData, replaceItem, SizeOfSelection() == 1);
}
