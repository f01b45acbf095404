#pragma once

#include <widgets/VEKDlgList.h>

/// A list of lines of text.
class VEK_API VEKDlgSelectorList : public VEKDlgList
{
    VEK_CLASS(VEKDlgSelectorList, VEKDlgList);

    VEKDlgSelectorList(VEKDialog* parent, const VEKString& name, VEKDlgStyle style = VEKDlgPlain)
        : VEKDlgList(parent, name, style)
    {}

    /// Inserts or overwrites that line, or appends one when there is no such line. Answers the line written.
    int SetLine(const VEKUnicodeString& text, int line = VEKDlgAtEnd, unsigned long mode = VEKDlgInsertLine);
    VEKUnicodeString GetLine(int line) const { return TextAt(line, 0); }
};
