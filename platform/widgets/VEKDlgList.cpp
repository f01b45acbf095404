#include <widgets/VEKDlgList.h>

#include <algorithm>

void VEKDlgList::ClearLine()
{
    _lines.clear();
    _selectCount = 0;
    _firstLine = 0;
}

void VEKDlgList::ClearLine(std::span<const int> lines)
{
    for (const int line : lines) {
        if (!HasLine(line))
            continue;
        Mark(_lines[line], false);
        _lines[line].cleared = true;
    }
    std::erase_if(_lines, [](const Line& line) { return line.cleared; });
    _firstLine = std::clamp(GetLineCount() - 1, 0, _firstLine);
}

void VEKDlgList::SetSelect(std::span<const int> lines, int notify)
{
    for (const int line : lines)
        if (HasLine(line))
            Mark(_lines[line], true);
    NotifyFatherIf(notify, *_select);
}

void VEKDlgList::SelectAll(int notify)
{
    for (Line& line : _lines)
        Mark(line, true);
    NotifyFatherIf(notify, *_select);
}

void VEKDlgList::ClearSelect()
{
    for (auto line = _lines.begin(); _selectCount > 0; ++line)
        Mark(*line, false);
}

std::vector<int> VEKDlgList::GetSelect() const
{
    std::vector<int> selection;
    selection.reserve(_selectCount);
    for (int line = 0; std::ssize(selection) < _selectCount; ++line)
        if (_lines[line].selected)
            selection.push_back(line);
    return selection;
}

void VEKDlgList::SetFirstLine(int line)
{
    if (HasLine(line))
        _firstLine = line;
}

bool VEKDlgList::ClickLine(int line)
{
    if (!IsReachable() || !HasLine(line))
        return false;
    ClearSelect();
    SetSelect(line, VEKDlgNotifying);
    return true;
}

bool VEKDlgList::ToggleLine(int line)
{
    if (!IsReachable() || !HasLine(line))
        return false;
    Mark(_lines[line], !IsSelected(line));
    NotifyFather(*_select);
    return true;
}

bool VEKDlgList::DoubleClickLine(int line)
{
    const VEKRef<VEKDialog> keptUntilDone = VEKShare(this);
    return ClickLine(line) && ReportUserAction(*_activate);
}

VEKDlgContextualMenu* VEKDlgList::RightClickLine(int line)
{
    _contextualLine = HasLine(line) ? line : VEKDlgNoLine;
    return RightClick();
}

VEKDlgList::Cells& VEKDlgList::InsertLine(int line)
{
    return _lines.emplace(_lines.begin() + line)->cells;
}

VEKUnicodeString VEKDlgList::TextAt(int line, int column) const
{
    const bool isWritten = HasLine(line) && column >= 0 && column < std::ssize(_lines[line].cells);
    return isWritten ? _lines[line].cells[column] : VEKUnicodeString();
}

void VEKDlgList::Mark(Line& line, bool selected)
{
    _selectCount += selected - line.selected;
    line.selected = selected;
}
