#include <widgets/VEKDlgEditor.h>

#include <widgets/NumberText.h>

#include <ranges>

void VEKDlgEditor::SetText(const VEKUnicodeString& text, int notify)
{
    _lines.clear();
    for (const auto line : std::views::split(text.Str(), '\n'))
        _lines.emplace_back(std::string(line.begin(), line.end()));
    NotifyFatherIf(notify, *_modify);
}

VEKUnicodeString VEKDlgEditor::GetText() const
{
    VEKUnicodeString text;
    for (const VEKUnicodeString& line : _lines) {
        if (&line != &_lines.front())
            text += "\n";
        text += line;
    }
    return text;
}

void VEKDlgEditor::SetValue(double value, int notify)
{
    SetText(NumberToText(value), notify);
}

double VEKDlgEditor::GetValue() const
{
    return TextToNumber(GetText()).value_or(0);
}

void VEKDlgEditor::SetLine(const VEKUnicodeString& text, int line)
{
    if (line >= 0 && line < GetLineCount())
        _lines[line] = text;
    else
        _lines.push_back(text);
}

VEKUnicodeString VEKDlgEditor::GetLine(int line) const
{
    return line >= 0 && line < GetLineCount() ? _lines[line] : VEKUnicodeString();
}

void VEKDlgEditor::ClearLine(int line)
{
    if (line < 0)
        _lines.clear();
    else if (line < GetLineCount())
        _lines.erase(_lines.begin() + line);
}

bool VEKDlgEditor::Type(const VEKUnicodeString& text)
{
    const bool isRefusedNumber = (GetStyle() & VEKDlgNumeric) && !TextToNumber(text);
    if (!IsReachable() || (GetStyle() & VEKDlgEditorReadOnly) || isRefusedNumber)
        return false;
    SetText(text, VEKDlgNotifying);
    return true;
}
