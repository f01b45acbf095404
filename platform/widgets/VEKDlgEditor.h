#pragma once

#include <widgets/VEKDlgNotifications.h>
#include <widgets/VEKDlgTextArea.h>

/// A field of text, seen whole, line by line or as a number.
class VEK_API VEKDlgEditor : public VEKDlgTextArea
{
    VEK_CLASS(VEKDlgEditor, VEKDlgTextArea);

    VEKDlgEditor(VEKDialog* parent, const VEKString& name, VEKDlgStyle style = VEKDlgPlain)
        : VEKDlgTextArea(parent, name, style)
    {}

    void SetText(const VEKUnicodeString& text, int notify = VEKDlgSilently);
    VEKUnicodeString GetText() const;
    void SetValue(double value, int notify = VEKDlgSilently);
    /// 0 when the text is not a number.
    double GetValue() const;

    /// Overwrites that line, or appends one when there is no such line.
    void SetLine(const VEKUnicodeString& text, int line = VEKDlgAtEnd);
    VEKUnicodeString GetLine(int line) const;
    int GetLineCount() const { return static_cast<int>(_lines.size()); }
    /// Removes that line; -1 removes them all.
    void ClearLine(int line = -1);

    VEKNotification* GetModifyNotification() { return _modify.Get(); }

    /// The user replaces the text. A read-only editor refuses, and so does a numeric one given no number.
    bool Type(const VEKUnicodeString& text);

private:
    std::vector<VEKUnicodeString> _lines;
    VEKRef<VEKNotification> _modify = VEKMake<VEKDlgModifyNotification>();
};
