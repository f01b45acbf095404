#include <widgets/VEKDlgSelectorList.h>

int VEKDlgSelectorList::SetLine(const VEKUnicodeString& text, int line, unsigned long mode)
{
    if (!HasLine(line))
        line = GetLineCount();
    Cells& cells = HasLine(line) && mode == VEKDlgOverwriteLine ? CellsOf(line) : InsertLine(line);
    cells.assign(1, text);
    return line;
}
