#pragma once

#include <foundation/VEKList.h>
#include <quorlith/Export.h>
#include <shell/VEKFrmDialog.h>

class VEKDlgCheckButton;
class VEKDlgFrame;

/// A warning that does not block, with a do-not-show-again check button. Whoever opens it reads the button and ends it.
class QUORLITH_API VEKPrtWarningDialogOKandCheckBox : public VEKFrmDialog
{
    VEK_DECLARE_CLASS(VEKPrtWarningDialogOKandCheckBox);

    VEKPrtWarningDialogOKandCheckBox(const VEKString& name, const VEKUnicodeString& message, VEKDlgStyle style);

    const char* GetResourceFilename(int index) const override;

    /// Adds to the lines what is left of the message, and builds again.
    virtual void Rebuild();
    /// Makes the widgets, in place of those made before.
    virtual void Build();

    VEKDlgCheckButton* GetCheckButton() const { return _checkButton; }

    /// The button can be used only while the administrator leaves that setting free.
    void SetCheckButtonFromSettingLock(const VEKString& repository, const VEKString& setting);

    /// Appends the message's lines and leaves the message empty. A final line break adds no line.
    static void SplitMessage(VEKUnicodeString& message, VEKListValVEKUnicodeString& lines);

private:
    void BuildLineLabels(VEKDlgFrame* messageFrame);

    VEKDlgCheckButton* _checkButton = nullptr;
    VEKDlgFrame* _mainFrame = nullptr;
    VEKListValVEKUnicodeString _lines;
    VEKUnicodeString _message;
};
