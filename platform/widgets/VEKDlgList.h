#pragma once

#include <widgets/ListCells.h>
#include <widgets/VEKDlgNotifications.h>
#include <widgets/VEKDlgTextArea.h>

#include <span>

/// What the selector list and the table share: lines that count from 0, and their selection.
/// The selection moves with its lines. Line numbers outside the list are ignored.
class VEK_API VEKDlgList : public VEKDlgTextArea
{
    VEK_CLASS(VEKDlgList, VEKDlgTextArea);

    int GetLineCount() const { return static_cast<int>(_lines.size()); }
    void ClearLine();
    void ClearLine(int line) { ClearLine(std::span(&line, 1)); }
    /// The numbers are those before the call, in any order.
    void ClearLine(std::span<const int> lines);

    /// Adds to the selection.
    void SetSelect(std::span<const int> lines, int notify = VEKDlgSilently);
    void SetSelect(int line, int notify = VEKDlgSilently) { SetSelect(std::span(&line, 1), notify); }
    void SelectAll(int notify = VEKDlgSilently);
    void ClearSelect();
    /// The selected lines, ascending.
    std::vector<int> GetSelect() const;
    int GetSelectCount() const { return _selectCount; }
    bool IsSelected(int line) const { return HasLine(line) && _lines[line].selected; }

    void SetFirstLine(int line);
    int GetFirstLine() const { return _firstLine; }
    /// The line under the pointer at the last right click, or `VEKDlgNoLine`.
    int GetContextualLine() const { return _contextualLine; }

    VEKNotification* GetListSelectNotification() { return _select.Get(); }
    VEKNotification* GetListActivateNotification() { return _activate.Get(); }

    /// Selects that line alone.
    bool ClickLine(int line);
    /// The click with the key that extends a selection: toggles that line and leaves the others.
    bool ToggleLine(int line);
    bool DoubleClickLine(int line);
    /// Opens the contextual menu over that line (outside any line when there is no such line). Selects nothing.
    VEKDlgContextualMenu* RightClickLine(int line);

protected:
    using Cells = ListCells;
    using VEKDlgTextArea::VEKDlgTextArea;

    bool HasLine(int line) const { return line >= 0 && line < GetLineCount(); }
    Cells& InsertLine(int line);
    Cells& CellsOf(int line) { return _lines[line].cells; }
    VEKUnicodeString TextAt(int line, int column) const;

private:
    struct Line
    {
        /// The flags below take the room that the texts leave at their end.
        [[no_unique_address]] Cells cells;
        bool selected = false;
        bool cleared = false;
    };

    void Mark(Line& line, bool selected);

    std::vector<Line> _lines;
    int _selectCount = 0;
    int _firstLine = 0;
    int _contextualLine = VEKDlgNoLine;
    VEKRef<VEKNotification> _select = VEKMake<VEKDlgListSelectNotification>();
    VEKRef<VEKNotification> _activate = VEKMake<VEKDlgListActivateNotification>();
};
