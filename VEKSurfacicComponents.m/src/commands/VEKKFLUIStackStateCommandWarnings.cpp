// What a stack state command tells the user: update warnings, a missing part, a result that is not manifold.

#include <quorlith/commands/VEKKFLUIStackStateCommand.h>

#include "CurrentWarningManager.h"

#include <foundation/Environment.h>
#include <foundation/VEKError.h>
#include <foundation/VEKMsgCatalog.h>
#include <foundation/VEKSysSettingRepository.h>
#include <quorlith/commands/VEKGuiUpdateWarningPanel.h>
#include <quorlith/commands/VEKPrtWarningDialogOKandCheckBox.h>
#include <shape/VEKIShapeInOutAccess.h>
#include <shell/VEKApplicationFrame.h>
#include <topology/VEKBody.h>
#include <topology/VEKDomain.h>
#include <widgets/VEKDlgCheckButton.h>
#include <widgets/VEKDlgDocument.h>
#include <widgets/VEKDlgNotify.h>

namespace {

constexpr const char* partRepository = "Part";
constexpr const char* nonManifoldSetting = "PRT_Settings_NonManifold_Warning";
constexpr int warningWanted = 1;
constexpr int warningRefused = 0;
constexpr int warningNeverSet = -2;

constexpr VEKDlgStyle errorBoxStyle = 0x10000000;
constexpr VEKDlgStyle warningDialogStyle = 0x10040200;

bool HasVolumesInContact(const VEKBody& body)
{
    constexpr int volumes = 3;
    return std::ranges::any_of(body.GetDomains(),
                               [](const VEKRef<VEKDomain>& domain) { return domain->GetAllCells(volumes).Size() > 1; });
}

} // namespace

void VEKKFLUIStackStateCommand::DisplayFeatureWarnings()
{
    const VEKIKFLWarningDiagnosisMng_var warnings = FindCurrentWarningManager();
    if (VEKListValVEKISpecObject_var features; !warnings || warnings->GetFeaturesWithWarnings(features) == 0) {
        if (_warningPanel)
            _warningPanel->RequestDelayedDestruction();
        ForgetWarningPanel();
        return;
    }

    if (!_warningPanel)
        AdoptWarningPanel();
    if (_warningPanel)
        _warningPanel->AddWarnings(warnings);
    warnings->ClearDiagnoses();
}

void VEKKFLUIStackStateCommand::ClickClose(VEKCommand*, VEKNotification*, void*)
{
    ForgetWarningPanel();
}

void VEKKFLUIStackStateCommand::AdoptWarningPanel()
{
    _warningPanel = VEKGuiUpdateWarningPanel::GetWarningPanel(VEKApplicationFrame::FindMainWindow());
    if (!_warningPanel)
        return;
    _warningPanel->SetCallerCommand(this);
    AddAnalyseNotificationCB(_warningPanel, _warningPanel->GetCloseNotification(),
                             &VEKKFLUIStackStateCommand::ClickClose);
}

void VEKKFLUIStackStateCommand::ForgetWarningPanel()
{
    if (VEKGuiUpdateWarningPanel* panel = std::exchange(_warningPanel, nullptr))
        RemoveAnalyseNotificationCB(panel, panel->GetCloseNotification());
}

HRESULT VEKKFLUIStackStateCommand::DisplayNullContainerError()
{
    if (VEKGuiBasicUtilitiesServices::GetCurrentContainer())
        return S_OK;
    const char* catalog = VEKKFLUIStackStateCommand::ClassName();
    ShowBox("ErrorPanel", errorBoxStyle, VEKMsgCatalog::BuildMessage(catalog, "ContainerError"),
            VEKMsgCatalog::BuildMessage(catalog, "ErrorTitle"));
    AddTransition(GetInitialState(), GetCancelState());
    return S_OK;
}

void VEKKFLUIStackStateCommand::ShowBox(const VEKString& name, std::uint64_t style, const VEKUnicodeString& text,
                                        const VEKUnicodeString& title)
{
    auto* box = new VEKDlgNotify(VEKApplicationFrame::FindMainWindow(), name, style);
    box->DisplayBlocked(text, title);
    box->RequestDelayedDestruction();
}

VEKBoolean VEKKFLUIStackStateCommand::IsNonManifoldWarningDisplayAllowed()
{
    if (VEKGetEnvValue("RVM_WARNING_NONMANIFOLD") != 0)
        return VEKFalse;
    int setting = warningNeverSet;
    if (const VEKSysSettingRepository* settings = VEKSysSettingRepository::GetRepository(partRepository))
        settings->ReadAttr(nonManifoldSetting, &setting);
    return setting == warningWanted;
}

void VEKKFLUIStackStateCommand::CheckIfFeatureIsNonManifold(const VEKISpecObject_var& feature, int which)
{
    if (const VEKIShapeInOutAccess_var shape = feature; shape && IsNonManifoldWarningDisplayAllowed())
        ComputeDomainsAndWarnIfNonManifold(which == OutputBody ? shape->GetBodyOUT() : shape->GetBodyIN());
}

void VEKKFLUIStackStateCommand::ComputeDomainsAndWarnIfNonManifold(const VEKBody_var& body)
{
    bool nonManifold = false;
    VEKFlushErrors([&] { nonManifold = body && HasVolumesInContact(*body); });
    if (nonManifold)
        DisplayWarningWithCheckButton(
            "Warning",
            VEKMsgCatalog::BuildMessage(VEKPrtWarningDialogOKandCheckBox::ClassName(), "NonManifoldWarning"));
}

void VEKKFLUIStackStateCommand::DisplayWarningWithCheckButton(const VEKString& dialogName,
                                                              const VEKUnicodeString& message)
{
    SaveDoNotShowAgainStatus();

    auto* dialog = new VEKPrtWarningDialogOKandCheckBox(dialogName, message, warningDialogStyle);
    _warningDialog = dialog;
    dialog->SetVisibility(VEKDlgShow);
    dialog->SetFather(this);
    dialog->SetCheckButtonFromSettingLock(partRepository, nonManifoldSetting);
    for (VEKNotification* closing : {dialog->GetWindCloseNotification(), dialog->GetDiaCLOSENotification()})
        AddAnalyseNotificationCB(dialog, closing, &VEKKFLUIStackStateCommand::OnCloseWarningPanel);
}

void VEKKFLUIStackStateCommand::SaveDoNotShowAgainStatus()
{
    const VEKDlgCheckButton* button = _warningDialog ? _warningDialog->GetCheckButton() : nullptr;
    if (button && button->GetState() == VEKDlgChecked)
        if (VEKSysSettingRepository* settings = VEKSysSettingRepository::GetRepository(partRepository))
            settings->WriteAttr(nonManifoldSetting, &warningRefused);
    CloseWarningDialog();
}

void VEKKFLUIStackStateCommand::OnCloseWarningPanel(VEKCommand*, VEKNotification*, void*)
{
    SaveDoNotShowAgainStatus();
}

void VEKKFLUIStackStateCommand::OnCloseClickWarningPanel(VEKCommand*, VEKNotification*, void*)
{
    SaveDoNotShowAgainStatus();
}

void VEKKFLUIStackStateCommand::CloseWarningDialog()
{
    VEKPrtWarningDialogOKandCheckBox* dialog = std::exchange(_warningDialog, nullptr);
    if (!dialog)
        return;
    RemoveAnalyseNotificationCB(dialog, dialog->GetWindCloseNotification());
    RemoveAnalyseNotificationCB(dialog, dialog->GetDiaCLOSENotification());
    dialog->SetVisibility(VEKDlgHide);
    dialog->RequestDelayedDestruction();
}
