#include <quorlith/commands/VEKPrtWarningDialogOKandCheckBox.h>

#include <foundation/VEKSettingInfo.h>
#include <foundation/VEKSysSettingRepository.h>
#include <shell/VEKApplicationFrame.h>
#include <widgets/VEKDlgCheckButton.h>
#include <widgets/VEKDlgDocument.h>
#include <widgets/VEKDlgFrame.h>
#include <widgets/VEKDlgLabel.h>

VEK_IMPLEMENT_COMPONENT(VEKPrtWarningDialogOKandCheckBox, VEKFrmDialog);

namespace {

/// Not VEKDlgChecked, so the button starts without its mark.
constexpr unsigned long initialCheckState = 1;

} // namespace

VEKPrtWarningDialogOKandCheckBox::VEKPrtWarningDialogOKandCheckBox(const VEKString& name,
                                                                   const VEKUnicodeString& message, VEKDlgStyle style)
    : VEKFrmDialog(VEKApplicationFrame::FindMainWindow(), name, style), _message(message)
{
    VEKPrtWarningDialogOKandCheckBox::Rebuild();
}

const char* VEKPrtWarningDialogOKandCheckBox::GetResourceFilename(int index) const
{
    return index <= 0 ? ClassName() : VEKFrmDialog::GetResourceFilename(index - 1);
}

void VEKPrtWarningDialogOKandCheckBox::Rebuild()
{
    SplitMessage(_message, _lines);
    Build();
}

void VEKPrtWarningDialogOKandCheckBox::Build()
{
    if (_mainFrame)
        _mainFrame->RequestDelayedDestruction();

    _mainFrame = new VEKDlgFrame(this, "FrmMain", VEKDlgFrameTight | VEKDlgFrameBorderless | VEKDlgFrameUntitled);
    auto* messageFrame = new VEKDlgFrame(_mainFrame, "WarningMessageFrame", VEKDlgFrameBorderless | VEKDlgGridded);
    _checkButton = new VEKDlgCheckButton(_mainFrame, "CheckButton");
    auto* image = new VEKDlgLabel(_mainFrame, "WarningImageLabel", VEKDlgLeftAligned);
    BuildLineLabels(messageFrame);

    _mainFrame->SetVerticalTabulation(0, VEKDlgAttachStart, {image});
    _mainFrame->SetVerticalTabulation(1, VEKDlgAttachStart, {messageFrame, _checkButton});
    _mainFrame->SetHorizontalTabulation(0, VEKDlgAttachStart, {image, messageFrame});
    _mainFrame->SetHorizontalTabulation(1, VEKDlgAttachStart, {_checkButton});

    _checkButton->SetState(initialCheckState, VEKDlgSilently);
    image->SetIconName("I_Rvm_Non-manifold_warning");
}

void VEKPrtWarningDialogOKandCheckBox::BuildLineLabels(VEKDlgFrame* messageFrame)
{
    VEKString name = "WarningLabel";
    for (int row = 1; row <= _lines.Size(); ++row) {
        name += "l";
        auto* label = new VEKDlgLabel(messageFrame, name, VEKDlgLeftAligned);
        label->SetTitle(_lines[row]);
        label->SetGridConstraints({.row = row, .column = 1, .justification = VEKDlgCellLeft});
    }
}

void VEKPrtWarningDialogOKandCheckBox::SetCheckButtonFromSettingLock(const VEKString& repository,
                                                                     const VEKString& setting)
{
    const VEKSysSettingRepository* settings = VEKSysSettingRepository::GetRepository(repository.CStr());
    if (!settings || !_checkButton)
        return;
    VEKSettingInfo info;
    settings->GetInfo(setting.CStr(), &info);
    if (char lock = 0; SUCCEEDED(info.GetLock(&lock)))
        _checkButton->SetSensitivity(VEKDlgEnableIf(lock == 'V' || lock == 'v'));
}

void VEKPrtWarningDialogOKandCheckBox::SplitMessage(VEKUnicodeString& message, VEKListValVEKUnicodeString& lines)
{
    while (!message.IsEmpty()) {
        const int lineBreak = message.SearchSubString("\n");
        lines.Append(message.SubString(0, lineBreak));
        message = lineBreak < 0 ? VEKUnicodeString() : message.SubString(lineBreak + 1);
    }
}
