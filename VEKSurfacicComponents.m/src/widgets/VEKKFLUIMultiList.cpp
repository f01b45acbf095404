/*
 * Keeps a grid of features behind a list widget with several columns, and optionally a numbered 3D
 * label for a cell. Three structures share the line index: the rows in _lines, the slots in
 * _labelColumns and the lines of _table, so an insertion or removal in one has to be repeated in
 * the others. The feature setters all end in SetColumnFeatureWithOrNot3DLabels, which updates the
 * row, then the label, then the table. A column takes labels only after Set3DLabelText has created
 * its entry. When the contextual menu opens, the menu of the clicked column is combined with the
 * base menu.
 */
#include <quorlith/widgets/VEKKFLUIMultiList.h>

#include "InputFeatures.h"
#include "MenuItems.h"

#include <commands/VEKTransaction.h>
#include <quorlith/feedback/VEKGuiTextSymbol.h>
#include <quorlith/widgets/VEKKFLUIExternalContextualMenu.h>
#include <quorlith/widgets/VEKKFLUIMultiListNotifications.h>
#include <quorlith/widgets/VEKKFLUISelectorNotifications.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <widgets/VEKDlgMultiList.h>

#include <ranges>

namespace {

void NumberLabel(VEKGuiTextSymbol& label, const VEKUnicodeString& columnText, int line)
{
    if (!columnText.IsEmpty())
        label.AssociateText(columnText + VEKUnicodeString::FromNumber(line + 1));
}

// Returns the item at index, first filling the vector with default values up to it, so a vector of
// 1 item asked for index 3 ends with 4. The index must not be negative. The reference holds only
// until the vector next grows, shrinks or is moved.
template <class T>
T& GrownTo(std::vector<T>& items, int index)
{
    if (index >= std::ssize(items))
        items.resize(index + 1);
    return items[index];
}

} // namespace

// Copies _menuData into _baseMenuData at the start, because SetColumnContextualMenu and
// ContextualMenuActivation overwrite _menuData later and still need the menu the list was created
// with.
VEKKFLUIMultiList::VEKKFLUIMultiList(VEKDialog* parent, const VEKString& name, VEKDlgStyle frameStyle,
                                     VEKDlgStyle listStyle, const VEKGuiContextualMenuData& menuData)
    : VEKGuiCommandStackFrame(parent, name, frameStyle, menuData),
      _table(new VEKDlgMultiList(this, "FraList", listStyle)), _baseMenuData(_menuData),
      _removeNotification(VEKMake<VEKKFLUIMultiListRepRemoveNotification>()),
      _replaceNotification(VEKMake<VEKKFLUIMultiListRepReplaceNotification>())
{
    if (!_table)
        return;
    // Registered by class name, so the callback answers to the kind of notification and not to one
    // particular instance.
    AddAnalyseNotificationCB(this, VEKKFLUISelectorRemoveNotification::ClassName(),
                             &VEKKFLUIMultiList::RemoveContextualLine);
    Attach4Sides(_table);
    CreateContextualMenu(_table);
}

VEKKFLUIMultiList::VEKKFLUIMultiList(VEKDialog* parent, const VEKString& name, VEKDlgStyle style,
                                     const VEKGuiContextualMenuData& menuData)
    : VEKKFLUIMultiList(parent, name, style, style, menuData)
{}

VEKKFLUIMultiList::~VEKKFLUIMultiList()
{
    ReleaseContent();
}

void VEKKFLUIMultiList::RequestDelayedDestruction()
{
    ReleaseContent();
    VEKGuiCommandStackFrame::RequestDelayedDestruction();
}

// Called both on a delayed destruction request and from the destructor, so it has to bear running
// twice: the second time, the menus, rows, labels and external items are already empty. The two
// notifications are moved out to the cleaner instead of being destroyed here.
void VEKKFLUIMultiList::ReleaseContent()
{
    _columnMenus.clear();
    EmptyFeaturesList();
    RemoveLabelContainer();
    VEKCleaner::DeleteOnTransactionEnd(std::move(_removeNotification));
    VEKCleaner::DeleteOnTransactionEnd(std::move(_replaceNotification));
    _externalColumnItems.clear();
}

// Each level takes index 0 for itself and passes the rest up, less one: index 1 becomes index 0 of
// VEKDlgFrame.
const char* VEKKFLUIMultiList::GetResourceFilename(int index) const
{
    return index <= 0 ? "VEKKFLUIMultiList" : VEKDlgFrame::GetResourceFilename(index - 1);
}

HRESULT VEKKFLUIMultiList::Select()
{
    return _table ? VEKGuiCommandStackFrame::Select() : E_FAIL;
}

VEKDlgMultiList* VEKKFLUIMultiList::GiveMyDlgMultiList()
{
    return _table;
}

// Cells

VEKISpecObject_var VEKKFLUIMultiList::GetFeature(int line, int column)
{
    // Lines and columns count from 1 here and from 0 in the rest of the class, so GetFeature(1, 1)
    // reads _lines[0][0]. Zero or less gives null.
    return line > 0 && column > 0 ? FeatureAt(line - 1, column - 1) : nullptr;
}

VEKISpecObject_var VEKKFLUIMultiList::FeatureAt(int line, int column) const
{
    return HasCell(line, column) ? _lines[line][column] : nullptr;
}

// Rows differ in length, since each grows only as far as the highest column written in it. The
// column therefore has to be checked against its own row.
bool VEKKFLUIMultiList::HasCell(int line, int column) const
{
    return HasLine(line) && column >= 0 && column < std::ssize(_lines[line]);
}

int VEKKFLUIMultiList::SetColumnFeature(const int& column, const VEKISpecObject_var& feature, int line,
                                        unsigned long option, VEKBoolean withLabels, VEKBoolean removable,
                                        VEKBoolean replaceable)
{
    return SetColumnFeatureWithOrNot3DLabels(column, feature, line, option, withLabels, removable, replaceable);
}

int VEKKFLUIMultiList::SetColumnFeatures(const int& column, const FeatureVector* features, int firstLine,
                                         unsigned long option, VEKBoolean withLabels, VEKBoolean removable,
                                         VEKBoolean replaceable)
{
    return SetColumnFeaturesWithOrNot3DLabels(column, features, firstLine, option, withLabels, removable, replaceable);
}

int VEKKFLUIMultiList::SetColumnFeatures(const int& column, const VEKListValVEKISpecObject_var* features, int firstLine,
                                         unsigned long option, VEKBoolean withLabels, VEKBoolean removable,
                                         VEKBoolean replaceable)
{
    return SetColumnFeaturesWithOrNot3DLabels(column, features, firstLine, option, withLabels, removable, replaceable);
}

int VEKKFLUIMultiList::SetColumnFeaturesWithOrNot3DLabels(const int& column, const FeatureVector* features,
                                                          int firstLine, unsigned long option, VEKBoolean withLabels,
                                                          VEKBoolean removable, VEKBoolean replaceable)
{
    // A null list is not an error: the result is 1, as for a list that was set.
    if (!features)
        return 1;
    // Builds a list of the handle type so that the overload below can do the work for both kinds
    // of list.
    const VEKListValVEKISpecObject_var held(std::vector<VEKISpecObject_var>(features->begin(), features->end()));
    return SetColumnFeaturesWithOrNot3DLabels(column, &held, firstLine, option, withLabels, removable, replaceable);
}

int VEKKFLUIMultiList::SetColumnFeaturesWithOrNot3DLabels(const int& column,
                                                          const VEKListValVEKISpecObject_var* features, int firstLine,
                                                          unsigned long option, VEKBoolean withLabels,
                                                          VEKBoolean removable, VEKBoolean replaceable)
{
    if (features && firstLine >= 0)
        for (int line = firstLine; const VEKISpecObject_var& feature : *features)
            SetColumnFeatureWithOrNot3DLabels(column, feature, line++, option, withLabels, removable, replaceable);
    return 1;
}

int VEKKFLUIMultiList::SetColumnFeatureWithOrNot3DLabels(const int& column, const VEKISpecObject_var& feature, int line,
                                                         unsigned long option, VEKBoolean withLabels,
                                                         VEKBoolean removable, VEKBoolean replaceable)
{
    if (!_table || column < 0 || line < 0)
        return 0;
    // A line is inserted only if this cell already holds a feature. An empty cell is filled in
    // place whatever the option, so a second column can be written beside a first one without
    // splitting its line. A filled cell also proves that the line exists, as InsertLine requires.
    const bool needsNewLine = option != VEKDlgOverwriteLine && FeatureAt(line, column);
    if (needsNewLine)
        InsertLine(line);
    // Stores the new feature and compares the one it replaces with it. After an insertion the row
    // is fresh, so the old value is null and any real feature counts as new.
    const bool isSameFeature = std::exchange(GrownTo(GrownTo(_lines, line), column), feature) == feature;

    // Looked up only after InsertLine, which can move the label slots in memory and leave an
    // earlier pointer dangling.
    VEKGuiTextSymbol** label = FindLabelSlot(line, column);
    // A label already standing on the same feature is kept. With labels asked for, it is only
    // refreshed; without them, it stays as it is. A label left from another feature is reused by
    // Set3DLabel or ended.
    const bool hasOwnLabel = isSameFeature && label && *label;
    if (withLabels && hasOwnLabel)
        Refresh3DLabel(column, line);
    else if (withLabels && feature)
        Set3DLabel(column, feature, line, removable, replaceable);
    else if (label && !hasOwnLabel)
        End3DLabel(std::exchange(*label, nullptr));

    const VEKUnicodeString text = feature ? VEKPyvUtilitiesServices::GetSpecDisplayName(feature) : VEKUnicodeString();
    // A null feature blanks the cell's text. The caller's option reaches the table only if _lines
    // received a new row too; otherwise the table would gain a line that the rows lack.
    return _table->SetColumnItem(column, text, line, needsNewLine ? option : VEKDlgOverwriteLine);
}

// The line must not exceed the number of rows. Label columns that end before it have nothing to
// shift and stay short; the others get an empty slot. The labels pushed down then take their new
// numbers.
void VEKKFLUIMultiList::InsertLine(int line)
{
    _lines.emplace(_lines.begin() + line);
    for (auto& [column, labelled] : _labelColumns)
        if (line < std::ssize(labelled.labels))
            labelled.labels.insert(labelled.labels.begin() + line, nullptr);
    RefreshLabelsFrom(line);
}

void VEKKFLUIMultiList::ClearLine(const int& line)
{
    VEKKFLUIMultiList::ClearLine(&line, 1);
}

void VEKKFLUIMultiList::ClearLine(const int* lines, const int& count)
{
    if (!_table)
        return;
    // The command may have written lines of plain text below the last feature.
    const std::vector<int> cleared =
        DistinctLines(lines, count, std::max(_table->GetLineCount(), static_cast<int>(_lines.size())));
    if (cleared.empty())
        return;
    _table->ClearLine(cleared);
    // Taken from the back, so that a removal does not shift the lines still to be removed: with 1
    // and 3, erasing 3 first leaves 1 in place. HasLine is needed for lines that exist in the
    // table alone.
    for (const int line : cleared | std::views::reverse) {
        RemoveRow3DLabel(line);
        if (HasLine(line))
            _lines.erase(_lines.begin() + line);
    }
    // Lines above the first cleared one keep their index, so only the labels from there on need
    // new numbers.
    RefreshLabelsFrom(cleared.front());
}

void VEKKFLUIMultiList::ClearLine()
{
    // Empties the table if there is one; the rows and labels go in either case.
    if (_table)
        _table->ClearLine();
    EmptyFeaturesList();
}

void VEKKFLUIMultiList::EmptyFeaturesList()
{
    RemoveAll3DLabels();
    _lines.clear();
}

// 3D labels

VEKKFLUIMultiList::LabelColumn* VEKKFLUIMultiList::FindLabelColumn(int column)
{
    const auto found = _labelColumns.find(column);
    return found != _labelColumns.end() ? &found->second : nullptr;
}

// Null means that the column has no slot for that line, whereas a slot holding null means a line
// without a label. The pointer leads into the column's vector and is lost as soon as that vector
// changes size.
VEKGuiTextSymbol** VEKKFLUIMultiList::FindLabelSlot(int line, int column)
{
    LabelColumn* labelled = FindLabelColumn(column);
    return labelled && line >= 0 && line < std::ssize(labelled->labels) ? &labelled->labels[line] : nullptr;
}

// Creates the column's entry if needed, and this is what allows the column to have labels:
// Set3DLabel does nothing for a column without an entry. Labels already present keep their old
// text until the next refresh.
void VEKKFLUIMultiList::Set3DLabelText(const VEKUnicodeString& text, const int& column)
{
    if (column >= 0)
        _labelColumns[column].text = text;
}

void VEKKFLUIMultiList::Set3DLabel(const int& column, const VEKISpecObject_var& feature, const int& line, VEKBoolean,
                                   VEKBoolean)
{
    LabelColumn* labelled = FindLabelColumn(column);
    if (!feature || line < 0 || !labelled)
        return;
    VEKGuiTextSymbol*& label = GrownTo(labelled->labels, line);
    // An existing label is moved to the new feature instead of being replaced. If none can be
    // created the slot stays null, and the loops over labels skip it.
    if (!label)
        label = Create3DLabel();
    if (!label)
        return;
    NumberLabel(*label, labelled->text, line);
    label->SetReferenceSpec(feature, computeLabelPlace);
    if (line + 1 < std::ssize(labelled->labels))
        Refresh3DLabel(column, line);
}

void VEKKFLUIMultiList::Refresh3DLabel(const int& column, const int& line)
{
    const LabelColumn* labelled = FindLabelColumn(column);
    if (!labelled || line < 0)
        return;
    for (int next = line; next < std::ssize(labelled->labels); ++next) {
        if (VEKGuiTextSymbol* label = labelled->labels[next]) {
            NumberLabel(*label, labelled->text, next);
            label->Refresh();
        }
    }
}

void VEKKFLUIMultiList::Refresh3DLabel()
{
    RefreshLabelsFrom(0);
}

void VEKKFLUIMultiList::RefreshLabelsFrom(int line)
{
    for (const int column : std::views::keys(_labelColumns))
        Refresh3DLabel(column, line);
}

// Erases the slot as well as the label, so the labels below move up one line. The caller has to
// remove the same line from _lines and refresh the numbers, as ClearLine does.
void VEKKFLUIMultiList::Remove3DLabel(const int& line, const int& column)
{
    VEKGuiTextSymbol** label = FindLabelSlot(line, column);
    if (!label)
        return;
    End3DLabel(*label);
    std::vector<VEKGuiTextSymbol*>& labels = FindLabelColumn(column)->labels;
    labels.erase(labels.begin() + line);
}

void VEKKFLUIMultiList::RemoveRow3DLabel(const int& line)
{
    // Iterating over the keys is sound because Remove3DLabel shortens a column's vector and leaves
    // the map itself untouched.
    for (const int column : std::views::keys(_labelColumns))
        Remove3DLabel(line, column);
}

void VEKKFLUIMultiList::RemoveAll3DLabels()
{
    std::size_t lineCount = 0;
    for (const LabelColumn& labelled : std::views::values(_labelColumns))
        lineCount = std::max(lineCount, labelled.labels.size());
    for (int line = static_cast<int>(lineCount) - 1; line >= 0; --line)
        RemoveRow3DLabel(line);
}

void VEKKFLUIMultiList::RemoveLabelContainer()
{
    RemoveAll3DLabels();
    _labelColumns.clear();
}

// Lines without a label hold null in the vector and are passed over.
void VEKKFLUIMultiList::ForEachLabelOf(int column, void (VEKGuiTextSymbol::*action)())
{
    if (const LabelColumn* labelled = FindLabelColumn(column))
        for (VEKGuiTextSymbol* label : labelled->labels)
            if (label)
                (label->*action)();
}

void VEKKFLUIMultiList::ShowColumnLabel(const int& column)
{
    ForEachLabelOf(column, &VEKGuiTextSymbol::Show);
}

void VEKKFLUIMultiList::HideColumnLabel(const int& column)
{
    ForEachLabelOf(column, &VEKGuiTextSymbol::Hide);
}

void VEKKFLUIMultiList::ShowAll3DLabel()
{
    for (const int column : std::views::keys(_labelColumns))
        ShowColumnLabel(column);
}

void VEKKFLUIMultiList::HideAll3DLabel()
{
    for (const int column : std::views::keys(_labelColumns))
        HideColumnLabel(column);
}

void VEKKFLUIMultiList::Activate3DLabel(void* label)
{
    if (!_table || !label)
        return;
    for (const LabelColumn& labelled : std::views::values(_labelColumns)) {
        // The untyped pointer is read as a VEKCommand, so callers have to convert to that type
        // before passing it. The comparison converts each stored label in the same way, which
        // matters if the base does not share the object's address.
        const auto found = std::ranges::find(labelled.labels, static_cast<VEKCommand*>(label));
        if (found == labelled.labels.end())
            continue;
        const int line = static_cast<int>(found - labelled.labels.begin());
        _table->SetSelect(line, VEKDlgNotifying);
        _table->SetFirstLine(line);
        return;
    }
}

// What only labels with buttons would use

void VEKKFLUIMultiList::SetOnlyEditMode(const int&) {}

VEKKFLUIRep* VEKKFLUIMultiList::Get3DIndicatorRep(const int&, const int&)
{
    return nullptr;
}

VEKNotification* VEKKFLUIMultiList::GetRepRemoveNotification()
{
    return _removeNotification.Get();
}

VEKNotification* VEKKFLUIMultiList::GetRepReplaceNotification()
{
    return _replaceNotification.Get();
}

void VEKKFLUIMultiList::ReceivedRepRemoveNotification(VEKCommand*, VEKNotification*, void*) {}

void VEKKFLUIMultiList::ReceivedRepReplaceNotification(VEKCommand*, VEKNotification*, void*) {}

// Always fails and sets both outputs to -1, which no cell uses.
HRESULT VEKKFLUIMultiList::FindKFLUIRepLineAndColumn(VEKCommand*, int& line, int& column)
{
    line = -1;
    column = -1;
    return E_FAIL;
}

// The contextual menu

void VEKKFLUIMultiList::SetColumnContextualMenu(const int& column, const VEKGuiContextualMenuData& data)
{
    if (!_table || column < 0)
        return;
    // Stored per column, and also made current so that the menu is created from data that includes
    // these items.
    _menuData = _columnMenus[column] = WithDefaultItems(data);
    CreateContextualMenu(_table);
}

void VEKKFLUIMultiList::SetVisuContextualMenuOff()
{
    // ContextualMenuActivation rebuilds _menuData from _baseMenuData each time, so the display
    // items must leave the base menu or they would return at the next opening.
    _baseMenuData = _baseMenuData - DisplayItems();
    VEKGuiCommandStackFrame::SetVisuContextualMenuOff();
}

void VEKKFLUIMultiList::ContextualMenuActivation(VEKCommand* sender, VEKNotification* notification, void* data)
{
    const auto columnMenu = _columnMenus.find(_table->GetContextualColumn());
    // Must be set before the base class call, which works on the current _menuData. Starting from
    // the base menu each time keeps the items of a column opened earlier from piling up.
    _menuData = columnMenu != _columnMenus.end() ? _baseMenuData | columnMenu->second : _baseMenuData;
    VEKGuiCommandStackFrame::ContextualMenuActivation(sender, notification, data);
}

void VEKKFLUIMultiList::GetFeatureContextualActivation(VEKListValVEKISpecObject_var& features)
{
    features.RemoveAll();
    if (!_table)
        return;
    const int contextualLine = _table->GetContextualLine();
    const int column = _table->GetContextualColumn();
    if (!HasCell(contextualLine, column))
        return;
    if (!_table->IsSelected(contextualLine)) {
        _table->ClearSelect();
        _table->SetSelect(contextualLine);
    }
    for (const int line : _table->GetSelect())
        if (const VEKISpecObject_var feature = FeatureAt(line, column))
            features.Append(feature);
}

// The line is cleared before the notification goes on, so the father finds the list already
// without it.
void VEKKFLUIMultiList::RemoveContextualLine(VEKCommand*, VEKNotification* notification, void*)
{
    if (_table)
        ClearLine(_table->GetContextualLine());
    SendToFather(notification);
}

void VEKKFLUIMultiList::AddExternalColumnContextualMenu(const VEKRawCollint& columns, const VEKUnicodeString& name,
                                                        const VEKString& iconName, VEKNotification* notification)
{
    _externalColumnItems.push_back(VEKMake<VEKKFLUIExternalContextualMenu>(name, iconName, notification, columns));
}

void VEKKFLUIMultiList::RemoveExternalColumnContextualMenu(const VEKUnicodeString& name)
{
    // Names are not checked for duplicates when items are added, so one call removes every item
    // bearing the name.
    std::erase_if(_externalColumnItems, [&](const auto& item) { return item->GetName() == name; });
}
