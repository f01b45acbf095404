#pragma once

#include <widgets/VEKDlgList.h>

#include <map>

/// A table of texts. It grows to hold whatever cell is written.
class VEK_API VEKDlgMultiList : public VEKDlgList
{
    VEK_CLASS(VEKDlgMultiList, VEKDlgList);

    VEKDlgMultiList(VEKDialog* parent, const VEKString& name, VEKDlgStyle style = VEKDlgPlain)
        : VEKDlgList(parent, name, style)
    {}

    void SetColumnTitles(std::vector<VEKUnicodeString> titles) { _titles = std::move(titles); }
    const std::vector<VEKUnicodeString>& GetColumnTitles() const { return _titles; }
    void SetVisibleColumnCount(int count) { _visibleColumns = count; }
    int GetVisibleColumnCount() const { return _visibleColumns; }
    void SetColumnTextWidth(int column, int characters) { _columnWidths[column] = characters; }
    int GetColumnTextWidth(int column) const;

    /// Unless the mode is `VEKDlgOverwriteLine`, a cell that already holds a text gets a whole new line above it.
    /// Answers the line written, or `VEKDlgNoLine` for a negative column.
    int SetColumnItem(int column, const VEKUnicodeString& text, int line = VEKDlgAtEnd,
                      unsigned long mode = VEKDlgInsertLine);
    VEKUnicodeString GetColumnItem(int column, int line) const { return TextAt(line, column); }

    /// The column under the pointer at the last right click, or -1.
    int GetContextualColumn() const { return _contextualColumn; }

    VEKDlgContextualMenu* RightClickCell(int line, int column);

private:
    std::vector<VEKUnicodeString> _titles;
    std::map<int, int> _columnWidths;
    int _visibleColumns = 1;
    int _contextualColumn = -1;
};
