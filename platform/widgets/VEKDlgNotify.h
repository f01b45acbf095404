#pragma once

#include <widgets/VEKDlgWindow.h>

/// A blocking message box. Nobody can be waited for, so the user's answers are queued beforehand.
class VEK_API VEKDlgNotify : public VEKDlgWindow
{
    VEK_CLASS(VEKDlgNotify, VEKDlgWindow);

    enum Answer
    {
        AnswerOK = 1,
        AnswerCancel = 2,
        AnswerYes = 3,
        AnswerNo = 4
    };

    /// What the user saw of one box.
    struct ShownBox
    {
        VEKString name;
        VEKDlgStyle style;
        VEKUnicodeString title;
        VEKUnicodeString text;
    };

    VEKDlgNotify(VEKDialog* parent, const VEKString& name, VEKDlgStyle style = VEKDlgPlain)
        : VEKDlgWindow(parent, name, style)
    {}

    void SetText(const VEKUnicodeString& text) { _text = text; }
    const VEKUnicodeString& GetText() const { return _text; }

    /// Answers the oldest queued answer, or OK when there is none.
    int DisplayBlocked(const VEKUnicodeString& text, const VEKUnicodeString& title);

    static void QueueAnswer(int answer);
    /// The boxes shown since the last call, oldest first.
    static std::vector<ShownBox> TakeShownBoxes();

private:
    VEKUnicodeString _text;
};
