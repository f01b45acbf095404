/*
 * Shows a list of features with its buttons and highlights the selected ones in the scene. Three
 * stores run in parallel: the dialog's lines and _highlights count from 0, _features from 1, so
 * line n belongs to position n + 1, and a change to one must be made in the others. A button click
 * only notifies the father, which then changes the list through AddFeature or RemoveFeature.
 * _status tells the next AddFeature where its feature goes and falls back to Appending once used.
 * Selecting a line updates the buttons, then the highlight, then tells the father.
 */
#include <quorlith/widgets/VEKKFLUISelectorList.h>

#include "InputFeatures.h"

#include <commands/VEKTransaction.h>
#include <foundation/VEKError.h>
#include <quorlith/menus/VEKGuiCommandStackNotification.h>
#include <quorlith/widgets/VEKKFLUIInvertNotification.h>
#include <quorlith/widgets/VEKKFLUIRemoveNotification.h>
#include <quorlith/widgets/VEKKFLUIWidgetNotifications.h>
#include <scene/VEKHSO.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shape/VEKYekSoftwareRecordLevel.h>
#include <topology/VEKCldBody.h>
#include <widgets/VEKDlgPushButton.h>
#include <widgets/VEKDlgSelectorList.h>

#include <algorithm>
#include <cstdlib>
#include <ranges>

namespace {

/// Records made before this level expect a button frame even in a list without buttons.
constexpr int bareViewOnlyListLevel = 2;

bool ReplaysRecordWithButtonFrame()
{
    VEKYekSoftwareRecordLevel::SetSoftwareRecordLevel();
    return VEKYekSoftwareRecordLevel::GetSoftwareRecordLevel() < bareViewOnlyListLevel;
}

/// Joining texts makes new ones, which a long list would pay for at every line that has nothing to add.
VEKUnicodeString Decorated(const VEKUnicodeString& prefix, VEKUnicodeString name, const VEKUnicodeString& suffix)
{
    // With prefix "A-", name "Face.1" and no suffix this gives "A-Face.1"; with both empty the
    // name comes back as it was given.
    return prefix.IsEmpty() && suffix.IsEmpty() ? name : prefix + name + suffix;
}

/// A point cloud is drawn by its body, so that is where its path must end.
VEKRef<VEKPathElement> HighlightPathOf(const VEKISpecObject_var& feature, const VEKRef<VEKPathElement>& workingPath)
{
    VEKRef<VEKPathElement> path = PathOf(feature, workingPath);
    // No test is made for a point cloud: the step is tried for each path found, and the path is
    // answered whatever comes of it.
    if (path)
        VEKFlushErrors([&] { path->AddChildElement(VEKPyvUtilitiesServices::GetFirstCldBody(feature)); });
    return path;
}

/// Adds the path, and answers the set's own copy of it, which the set finds again without comparing paths; or the
/// path given, when the set held it already.
VEKRef<VEKPathElement> AddToHighlight(VEKHSO& highlighted, const VEKRef<VEKPathElement>& path)
{
    if (!highlighted.AddElement(path.Get(), 0))
        return path;
    // The set is ordered: a new member is the last.
    return VEKShare(VEKQuery<VEKPathElement>(highlighted[highlighted.GetSize() - 1]));
}

/// Takes out those elements (positions ascending and distinct) in one pass, and answers them in their order.
template <class Element>
std::vector<Element> TakeAt(std::vector<Element>& elements, const std::vector<int>& positions)
{
    // The lookup halves the range at each step, so positions out of order would be missed. For
    // elements a, b, c, d and positions 1 and 3, b and d are answered and a and c stay. Positions
    // beyond the end match nothing.
    std::vector<Element> taken;
    std::vector<Element> kept;
    kept.reserve(elements.size());
    for (int at = 0; Element & element : elements)
        (std::ranges::binary_search(positions, at++) ? taken : kept).push_back(std::move(element));
    elements = std::move(kept);
    return taken;
}

} // namespace

// When the list could not be made, construction stops early and the object stays without buttons
// or callbacks; this is why so many methods test _list first.
VEKKFLUISelectorList::VEKKFLUISelectorList(VEKDialog* parent, const VEKString& name, VEKDlgStyle style,
                                           VEKKFLSelectorType type, const VEKGuiContextualMenuData& menuData)
    : VEKGuiCommandStackFrame(parent, name, style, menuData), _list(CreateFeatureList("FraList")),
      _removeNotification(VEKMake<VEKKFLUIRemoveNotification>()),
      _invertNotification(VEKMake<VEKKFLUIInvertNotification>()),
      _replaceNotification(VEKMake<VEKKFLUIReplaceNotification>()),
      _addAfterNotification(VEKMake<VEKKFLUIAddAfterNotification>()),
      _addBeforeNotification(VEKMake<VEKKFLUIAddBeforeNotification>()),
      _selectionNotification(VEKMake<VEKKFLUIFrameSelNotification>()), _type(type)
{
    if (!_list)
        return;
    LayOut(BuildButtons());
    AddAnalyseNotificationCB(_list, _list->GetListSelectNotification(), &VEKKFLUISelectorList::ElementSelectionCB);
    AddAnalyseNotificationCB(nullptr, VEKGuiCommandStackNotification::ClassName(),
                             &VEKKFLUISelectorList::ReplaceUninversedElement);
    SetNoSelectionText(GetResourceText("NoSelection", "No selection"));

    CreateContextualMenu(_list);
    IsG0SelectionChainMenuAvailable(menuData);
    IsG1SelectionChainMenuAvailable(menuData);
}

VEKKFLUISelectorList::~VEKKFLUISelectorList()
{
    // The notifications are handed over rather than dropped with the list, so that one sent
    // shortly before stays alive until the transaction ends.
    for (const VEKRef<VEKNotification>& notification :
         {_removeNotification, _invertNotification, _replaceNotification, _addAfterNotification, _addBeforeNotification,
          _selectionNotification})
        VEKCleaner::DeleteOnTransactionEnd(notification);
}

// Answers the frame that LayOut has to place, or null for a view-only list. Remove exists in each
// of the other types, replace in those other than RemoveOnly, the two add buttons just for
// AddRemoveReplace and invert just for RemoveReplaceInvert. AddRemoveReplace thus gets four
// buttons and RemoveOnly one.
VEKDlgFrame* VEKKFLUISelectorList::BuildButtons()
{
    if (_type == ViewOnly) {
        // The frame is created for its presence among the children alone: it is not answered, so
        // LayOut does not attach it.
        if (ReplaysRecordWithButtonFrame())
            new VEKDlgFrame(this, "frame1", VEKDlgFrameBorderless);
        return nullptr;
    }

    const struct
    {
        Button button;
        const char* name;
        bool exists;
        void (VEKKFLUISelectorList::*callback)(VEKCommand*, VEKNotification*, void*);
    } rows[] = {
        {AddAfterButton, "ButAddAfter", _type == AddRemoveReplace, &VEKKFLUISelectorList::AddElementAfter},
        {AddBeforeButton, "ButAddBefore", _type == AddRemoveReplace, &VEKKFLUISelectorList::AddElementBefore},
        {RemoveButton, "ButRem", true, &VEKKFLUISelectorList::RemoveElementFromList},
        {ReplaceButton, "ButRep", _type != RemoveOnly, &VEKKFLUISelectorList::ReplaceElement},
        {InvertButton, "ButInvert", _type == RemoveReplaceInvert, &VEKKFLUISelectorList::InvertElement},
    };
    auto* frame = new VEKDlgFrame(this, "frame1", VEKDlgFrameBorderless);
    for (const auto& row : rows) {
        if (!row.exists)
            continue;
        // The table entry is filled just for buttons that exist; SetButtonsSensitivity relies on a
        // null entry to skip the others.
        auto* button = _buttons[row.button] = new VEKDlgPushButton(frame, row.name);
        // Invert is usable from the start and selection changes leave it alone. The others act on
        // a selected line, so they wait until ElementSelection enables them.
        button->SetSensitivity(VEKDlgEnableIf(row.button == InvertButton));
        AddAnalyseNotificationCB(button, button->GetClickNotification(), row.callback);
    }
    return frame;
}

void VEKKFLUISelectorList::LayOut(VEKDlgFrame* buttonFrame)
{
    SetHorizontalTabulation(1, VEKDlgAttachStart, {_list});
    SetHorizontalTabulation(2, VEKDlgAttachStretch, {_list});
    SetHorizontalTabulation(3, VEKDlgAttachCentre, {buttonFrame});
    SetVerticalTabulation(1, VEKDlgAttachStart, {_list, buttonFrame});
    SetVerticalTabulation(2, VEKDlgAttachStretch, {_list, buttonFrame});
    if (!buttonFrame)
        return;

    // The names bind by position, so they must follow the numeric order of the Button values, and
    // a new button needs a new name here.
    const auto [addAfter, addBefore, remove, replace, invert] = _buttons;
    buttonFrame->SetHorizontalTabulation(3, VEKDlgAttachCentre, {addAfter, addBefore});
    buttonFrame->SetHorizontalTabulation(4, VEKDlgAttachCentre, {remove, replace});
    buttonFrame->SetHorizontalTabulation(5, VEKDlgAttachCentre, {invert});
    // Add-after and remove span tabulations 1 to 2, add-before and replace 3 to 4, which stacks
    // each pair in two halves. Invert spans 1 to 4 and takes the full height.
    buttonFrame->SetVerticalTabulation(1, VEKDlgAttachStart, {addAfter, remove, invert});
    buttonFrame->SetVerticalTabulation(2, VEKDlgAttachStretch, {addAfter, remove});
    buttonFrame->SetVerticalTabulation(3, VEKDlgAttachStart, {addBefore, replace});
    buttonFrame->SetVerticalTabulation(4, VEKDlgAttachStretch, {addBefore, replace, invert});
}

const char* VEKKFLUISelectorList::GetResourceFilename(int index) const
{
    // Index 0 names this class's own resources, and higher ones go to the base class less one:
    // index 2 here is index 1 there. The names thus run from the most derived class down.
    return index <= 0 ? "VEKKFLUISelectorList" : VEKDlgFrame::GetResourceFilename(index - 1);
}

// Adding and removing

void VEKKFLUISelectorList::AddFeature(const VEKISpecObject_var& feature, const VEKUnicodeString& prefix,
                                      const VEKUnicodeString& suffix, int acceptNull, const VEKUnicodeString& text)
{
    // A null feature is taken just when acceptNull is exactly 1, and then occupies a line and a
    // position like any other. Readers of _features must therefore expect null entries.
    if (!_list || (!feature && acceptNull != 1))
        return;
    // A given text replaces the whole line, so prefix and suffix count only when it is empty. A
    // null feature without a text shows "!".
    VEKUnicodeString lineText = text;
    if (lineText.IsEmpty())
        lineText = feature ? Decorated(prefix, VEKPyvUtilitiesServices::GetSpecDisplayName(feature), suffix) : "!";

    // The placement must be read before _status is reset, since it is derived from it. The reset
    // in turn comes before the change, because InsertLine notifies, and a status set by a receiver
    // meanwhile would otherwise be lost.
    const auto [status, line] = GetNextPlacement();
    _status = Appending;
    switch (status) {
    case Appending: AppendLine(feature, lineText); break;
    case InsertingAfter: InsertLine(line, feature, lineText); break;
    case Replacing: ReplaceLine(line, feature, lineText); break;
    }
}

VEKKFLUISelectorList::Placement VEKKFLUISelectorList::GetNextPlacement() const
{
    if (_status != Appending && !_features.IsEmpty()) {
        // Replacing does not fall back to appending: a negative answer is raised to 0, so without
        // a selection the first line is replaced.
        const int selected = FindFirstSelectedLine();
        if (_status == Replacing)
            return {Replacing, std::max(selected, 0)};
        if (selected != VEKDlgNoLine)
            return {InsertingAfter, selected + 1};
    }
    return {Appending, _features.Size()};
}

int VEKKFLUISelectorList::FindFirstSelectedLine() const
{
    const std::vector<int> lines = _list->GetSelect();
    return !lines.empty() && lines.front() < _features.Size() ? lines.front() : VEKDlgNoLine;
}

void VEKKFLUISelectorList::AppendLine(const VEKISpecObject_var& feature, const VEKUnicodeString& text)
{
    // The first feature takes the place of the no-selection line.
    _list->SetLine(text, _features.IsEmpty() ? 0 : VEKDlgAtEnd, VEKDlgOverwriteLine);
    _features.Append(feature);
    _highlights.emplace_back();
}

void VEKKFLUISelectorList::InsertLine(int line, const VEKISpecObject_var& feature, const VEKUnicodeString& text)
{
    _list->SetLine(text, line, VEKDlgInsertLine);
    _features.InsertAt(line + 1, feature);
    _highlights.emplace(_highlights.begin() + line);
    _list->ClearSelect();
    // Selecting with notification comes last, since it can run ElementSelection, which walks
    // _features and _highlights together and needs both to have the new entry already.
    _list->SetSelect(line, VEKDlgNotifying);
}

void VEKKFLUISelectorList::ReplaceLine(int line, const VEKISpecObject_var& feature, const VEKUnicodeString& text)
{
    _list->SetLine(text, line, VEKDlgOverwriteLine);
    // An existing selection moves to the replaced line alone; where nothing was selected, nothing
    // becomes selected.
    if (IsSelected()) {
        _list->ClearSelect();
        _list->SetSelect(line);
    }
    // The new feature is stored and the former one kept in a list of one, the form Unhighlight
    // takes. The span covers just this line's highlight, which is thereby reset for the new
    // feature.
    const VEKListValVEKISpecObject_var former{std::exchange(_features[line + 1], feature)};
    Unhighlight(former, std::span(&_highlights[line], 1));
}

// Removes lines counted from 0. All stores are brought in step first and the highlight is cleared
// last, from local copies of what was taken out.
void VEKKFLUISelectorList::RemoveFeature(const int* lines, const int& count)
{
    if (!_list)
        return;
    // One cleaned set of lines serves all three stores. TakeAt needs it ascending and without
    // repeats, and using the same set keeps each removed feature paired with its own highlight.
    const std::vector<int> removedLines = DistinctLines(lines, count, _features.Size());
    const VEKListValVEKISpecObject_var removed = TakeLines(_features, removedLines);
    std::vector<VEKRef<VEKPathElement>> removedHighlights = TakeAt(_highlights, removedLines);
    _list->ClearLine(removedLines);
    // The remaining lines have moved up, so an old selection would point at other features. With
    // nothing selected, the buttons that need a line are disabled below.
    _list->ClearSelect();
    if (_features.IsEmpty())
        ShowNoSelection();
    SetButtonsSensitivity({AddAfterButton, AddBeforeButton, RemoveButton, ReplaceButton}, VEKDlgDisable);
    Unhighlight(removed, removedHighlights);
}

void VEKKFLUISelectorList::ClearList()
{
    if (!_list)
        return;
    _list->ClearLine();
    ShowNoSelection();
    SetButtonsSensitivity({RemoveButton, ReplaceButton}, VEKDlgDisable);
    // This has to come before the two stores are emptied, since it reads the features and their
    // paths from them.
    Unhighlight(_features, _highlights);
    // Emptied in place: a list that is filled again takes the same room.
    _features.RemoveAll();
    _highlights.clear();
}

void VEKKFLUISelectorList::SetNoSelectionText(const VEKUnicodeString& text)
{
    _noSelectionText = text;
    // Line 0 of a filled list shows its first feature; the text waits until the list is empty again.
    if (_list && _features.IsEmpty())
        ShowNoSelection();
}

void VEKKFLUISelectorList::ShowNoSelection()
{
    // This line has no entry in _features: an empty list shows one line while GetSize answers 0.
    // Code that turns a selected line into a feature must check the position first.
    _list->SetLine(_noSelectionText, 0, VEKDlgOverwriteLine);
}

int VEKKFLUISelectorList::GetStatus()
{
    return _status;
}

HRESULT VEKKFLUISelectorList::SetStatus(int status)
{
    // The check relies on Appending and Replacing being the lowest and highest Status values. A
    // refused value leaves the former status in place.
    if (status < Appending || status > Replacing)
        return E_FAIL;
    _status = static_cast<Status>(status);
    return S_OK;
}

// Reading

void VEKKFLUISelectorList::GetFeatureList(VEKListValVEKISpecObject_var& features)
{
    features = _features;
}

void VEKKFLUISelectorList::GetSelectedFeatureList(VEKListValVEKISpecObject_var& features)
{
    // The result is emptied before the test of _list, so a caller gets an empty list rather than
    // old contents. The no-selection line and null features are passed over.
    features.RemoveAll();
    if (!_list)
        return;
    for (const int line : _list->GetSelect())
        if (_features.HasPosition(line + 1) && _features[line + 1])
            features.Append(_features[line + 1]);
}

VEKISpecObject_var VEKKFLUISelectorList::GetFeature()
{
    VEKListValVEKISpecObject_var selected;
    GetSelectedFeatureList(selected);
    // Null stands both for no selected feature and for several. Selected lines with a null feature
    // do not count, so one such line and one real feature still give that feature.
    return selected.Size() == 1 ? selected[1] : nullptr;
}

int VEKKFLUISelectorList::GetSize()
{
    return _features.Size();
}

VEKKFLUISelectorList::VEKKFLSelectorType VEKKFLUISelectorList::GetSelectorType()
{
    return _type;
}

VEKDlgSelectorList* VEKKFLUISelectorList::GetSelectorList()
{
    return _list;
}

VEKNotification* VEKKFLUISelectorList::GetRemoveNotification()
{
    // The list keeps ownership and hands out the same object each time, so a caller that fills it
    // must first empty what an earlier use left.
    return _removeNotification.Get();
}

VEKNotification* VEKKFLUISelectorList::GetReplaceNotification()
{
    return _replaceNotification.Get();
}

VEKNotification* VEKKFLUISelectorList::GetSelectNotification()
{
    return _selectionNotification.Get();
}

// The selection

HRESULT VEKKFLUISelectorList::Select()
{
    return SelectThrough(_list);
}

VEKBoolean VEKKFLUISelectorList::IsSelected()
{
    // This counts lines, not features: the no-selection line counts too when it is selected.
    return _list && _list->GetSelectCount() > 0;
}

// Takes a line counted from 0, or AllLines. The selection is made with notification, so it can
// have the same effects as a click: buttons, highlight and a message to the father.
void VEKKFLUISelectorList::SetSelect(int line)
{
    if (!_list)
        return;
    if (line == AllLines)
        _list->SelectAll(VEKDlgNotifying);
    else
        _list->SetSelect(line, VEKDlgNotifying);
}

void VEKKFLUISelectorList::SetFirstLine(const int& line)
{
    if (_list)
        _list->SetFirstLine(line);
}

void VEKKFLUISelectorList::ClearSelect()
{
    if (_list)
        _list->ClearSelect();
    SetButtonsSensitivity({RemoveButton, ReplaceButton}, VEKDlgDisable);
}

void VEKKFLUISelectorList::GetSelectPosition(int*& lines, int& count)
{
    // The array comes from malloc and is not kept here, so the caller must release it with free.
    // Without a selection, or when the allocation fails, the caller gets null and a count of 0.
    // Whatever pointer was passed in is overwritten.
    lines = IsSelected() ? static_cast<int*>(std::malloc(sizeof(int) * _list->GetSelectCount())) : nullptr;
    count = lines ? _list->GetSelectCount() : 0;
    if (lines)
        std::ranges::copy(_list->GetSelect(), lines);
}

void VEKKFLUISelectorList::GetFeatureContextualActivation(VEKListValVEKISpecObject_var& features)
{
    if (!_list)
        return;
    // The menu is for the line under the pointer alone, even when it was one of several selected lines, so that no
    // entry acts on lines the user did not point at. The father is not told: the menu has not been used yet.
    const int line = _list->GetContextualLine();
    _list->ClearSelect();
    if (line != VEKDlgNoLine)
        _list->SetSelect(line, VEKDlgSilently);
    // At most one feature results. Over the no-selection line, a null feature or no line at all
    // the result is empty, and the chain items are not offered.
    GetSelectedFeatureList(features);
    OfferSelectionChainItems(line != VEKDlgNoLine && !features.IsEmpty());
}

void VEKKFLUISelectorList::ElementSelectionCB(VEKCommand*, VEKNotification*, void*)
{
    // Buttons and highlight are updated first, so the father finds them matching the new selection
    // when it reacts.
    ElementSelection();
    SendToFather(_selectionNotification.Get());
}

void VEKKFLUISelectorList::ElementSelection()
{
    const int count = _list->GetSelectCount();
    // With the no-selection line alone selected the buttons stay as they are, since there is no
    // feature to act on. Otherwise one selected line enables all four, two enable remove alone,
    // and none disables all four.
    const bool isOnNoSelectionLine = count == 1 && _features.IsEmpty();
    if (!isOnNoSelectionLine) {
        SetButtonsSensitivity({AddAfterButton, AddBeforeButton, ReplaceButton}, VEKDlgEnableIf(count == 1));
        SetButtonsSensitivity({RemoveButton}, VEKDlgEnableIf(count > 0));
    }

    // The former selection is not recorded, so the paths of all lines are taken out before the
    // selected ones are put in again.
    Unhighlight(_features, _highlights);
    HighlightSelectedLines();
}

void VEKKFLUISelectorList::HighlightSelectedLines()
{
    VEKHSO* highlighted = CurrentHighlightedSet();
    if (!highlighted)
        return;
    const VEKRef<VEKPathElement> workingPath = WorkingPath();
    // The dialog's own line count is used, which includes the no-selection line; HasPosition keeps
    // that one from reaching _features and _highlights.
    for (int line = 0; line < _list->GetLineCount(); ++line)
        if (_list->IsSelected(line) && _features.HasPosition(line + 1))
            if (const VEKISpecObject_var& feature = _features[line + 1])
                if (const VEKRef<VEKPathElement> path = HighlightPathOf(feature, workingPath))
                    _highlights[line] = AddToHighlight(*highlighted, path);
    // One closing call serves the whole batch of added paths, not each of them.
    highlighted->EndAddElements();
}

void VEKKFLUISelectorList::Unhighlight(const VEKListValVEKISpecObject_var& features,
                                       std::span<VEKRef<VEKPathElement>> kept)
{
    VEKHSO* highlighted = CurrentHighlightedSet();
    // With no set or an empty one there is nothing to take out, but the kept paths must still be
    // dropped, or they would pass for current ones at the next call.
    if (!highlighted || highlighted->GetSize() == 0) {
        std::ranges::fill(kept, nullptr);
        return;
    }
    // A line takes out the path it highlighted, even once its feature has been removed, has another result, or would
    // be reached through another context: a path built now would miss it and leave it highlighted for good.
    const VEKRef<VEKPathElement> workingPath = WorkingPath();
    // kept[position - 1] belongs to features[position], so the span must be at least as long as
    // the list. Each kept path is cleared as it is used; a line without one falls back on a path
    // built now.
    for (int position = features.Size(); position >= 1; --position) {
        VEKRef<VEKPathElement> path = std::exchange(kept[position - 1], nullptr);
        if (!path)
            path = HighlightPathOf(features[position], workingPath);
        highlighted->RemoveElements(path.Get());
    }
    highlighted->EndRemoveElements();
}

// The buttons

void VEKKFLUISelectorList::SetButtonsSensitivity(std::initializer_list<Button> buttons, unsigned long sensitivity)
{
    // Buttons that this type of list lacks are null and skipped, so callers can name them without
    // looking at _type.
    for (const Button button : buttons)
        if (_buttons[button])
            _buttons[button]->SetSensitivity(sensitivity);
}

void VEKKFLUISelectorList::SetSensitivityRemove(unsigned long sensitivity)
{
    SetButtonsSensitivity({RemoveButton}, sensitivity);
}

void VEKKFLUISelectorList::AddElementAfter(VEKCommand*, VEKNotification*, void*)
{
    // Unlike replace, this leaves _status alone. The receiver must set InsertingAfter through
    // SetStatus if the next feature is to go after the selected line.
    SendToFather(_addAfterNotification.Get());
}

void VEKKFLUISelectorList::AddElementBefore(VEKCommand*, VEKNotification*, void*)
{
    SendToFather(_addBeforeNotification.Get());
}

void VEKKFLUISelectorList::InvertElement(VEKCommand*, VEKNotification*, void*)
{
    SendToFather(_invertNotification.Get());
}

void VEKKFLUISelectorList::RemoveElementFromList(VEKCommand*, VEKNotification*, void*)
{
    // A pending replacement is given up before the father hears of the removal. The lines
    // themselves go when RemoveFeature is called.
    _status = Appending;
    SendToFather(_removeNotification.Get());
}

void VEKKFLUISelectorList::ReplaceElement(VEKCommand*, VEKNotification*, void*)
{
    // The status comes before the message, so a father that answers at once with AddFeature
    // already replaces the selected line.
    _status = Replacing;
    SendToFather(_replaceNotification.Get());
}

void VEKKFLUISelectorList::ReplaceUninversedElement(VEKCommand*, VEKNotification* notification, void*)
{
    // For an inverse, the next feature added takes the selected line's place. The notification
    // goes on to the father in either case.
    if (IsAboutAnInverse(notification))
        _status = Replacing;
    SendToFather(notification);
}
