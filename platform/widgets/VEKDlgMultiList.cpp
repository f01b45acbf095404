#include <widgets/VEKDlgMultiList.h>

int VEKDlgMultiList::GetColumnTextWidth(int column) const
{
    const auto width = _columnWidths.find(column);
    return width != _columnWidths.end() ? width->second : GetVisibleTextWidth();
}

int VEKDlgMultiList::SetColumnItem(int column, const VEKUnicodeString& text, int line, unsigned long mode)
{
    if (column < 0)
        return VEKDlgNoLine;
    if (line < 0)
        line = GetLineCount();
    while (!HasLine(line))
        InsertLine(GetLineCount());

    const bool inPlace = mode == VEKDlgOverwriteLine || TextAt(line, column).IsEmpty();
    Cells& cells = inPlace ? CellsOf(line) : InsertLine(line);
    if (column >= std::ssize(cells))
        cells.resize(column + 1);
    cells[column] = text;
    return line;
}

VEKDlgContextualMenu* VEKDlgMultiList::RightClickCell(int line, int column)
{
    _contextualColumn = column < 0 ? -1 : column;
    return RightClickLine(line);
}
