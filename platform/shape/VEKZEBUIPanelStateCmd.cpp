#include <shape/VEKZEBUIPanelStateCmd.h>

#include <model/VEKModelMark.h>
#include <scene/VEKCSO.h>
#include <widgets/VEKDlgDialog.h>

VEKZEBUIPanelStateCmd::VEKZEBUIPanelStateCmd(const VEKString& name, VEKBehavior behavior, VEKCommandMode mode,
                                             int featureMode, const VEKPathElement* workingPath,
                                             const VEKPathElement* activeObjectPath)
    : VEKZEBUIStateCommand(name, behavior, mode, workingPath, activeObjectPath),
      _okAgent(VEKMake<VEKDialogAgent>("OKAgent", VEKAgentRepeats)),
      _cancelAgent(VEKMake<VEKDialogAgent>("CancelAgent", VEKAgentRepeats)), _featureMode(featureMode)
{
    MarkPart();
}

VEKZEBUIPanelStateCmd::~VEKZEBUIPanelStateCmd() = default;

void VEKZEBUIPanelStateCmd::MarkPart()
{
    if (const VEKISpecObject_var part = _mark ? nullptr : GetPart())
        _mark = std::make_unique<VEKModelMark>(part->GetFeatContainer());
}

void VEKZEBUIPanelStateCmd::SetWorkingPath(const VEKPathElement* path)
{
    VEKZEBUIStateCommand::SetWorkingPath(path);
    MarkPart();
}

VEKDialogState* VEKZEBUIPanelStateCmd::GetInitialPanelState(const VEKString& name)
{
    return GiveButtonsTo(GetInitialState(name));
}

VEKDialogState* VEKZEBUIPanelStateCmd::AddPanelState(const VEKString& name)
{
    return GiveButtonsTo(AddDialogState(name));
}

VEKDialogState* VEKZEBUIPanelStateCmd::GiveButtonsTo(VEKDialogState* state)
{
    const int agentsBefore = state->GetDialogAgentSize();
    state->AddDialogAgent(_okAgent.Get());
    state->AddDialogAgent(_cancelAgent.Get());
    if (state->GetDialogAgentSize() == agentsBefore)
        return state;
    AddTransition(state, GetUpdateState(), IsOutputSetCondition(_okAgent.Get()),
                  Action(&VEKZEBUIPanelStateCmd::BeginOK));
    AddTransition(state, GetCancelState(), IsOutputSetCondition(_cancelAgent.Get()));
    return state;
}

VEKDialogState* VEKZEBUIPanelStateCmd::GetUpdateState()
{
    if (!_updateState) {
        _updateState = AddDialogState("OKState");
        AddTransition(_updateState, nullptr, Action(&VEKZEBUIPanelStateCmd::UpdateOKAction));
        AddTransition(_updateState, GetInitialState(), Action(&VEKZEBUIPanelStateCmd::TakeBackOK));
    }
    return _updateState;
}

bool VEKZEBUIPanelStateCmd::BeginOK()
{
    _isSettled = OkAction(nullptr);
    return _isSettled;
}

void VEKZEBUIPanelStateCmd::TakeBackOK()
{
    _isSettled = false;
    if (_panel)
        _panel->SetVisibility(VEKDlgShow);
}

VEKISpecObject_var VEKZEBUIPanelStateCmd::GiveMyFeature()
{
    return nullptr;
}

VEKListValVEKISpecObject_var VEKZEBUIPanelStateCmd::GiveMyFeatures()
{
    const VEKISpecObject_var feature = GiveMyFeature();
    return feature ? VEKListValVEKISpecObject_var{feature} : VEKListValVEKISpecObject_var();
}

VEKBoolean VEKZEBUIPanelStateCmd::OkAction(void*)
{
    return VEKTrue;
}

VEKBoolean VEKZEBUIPanelStateCmd::UpdateOKAction(void*)
{
    if (_panel)
        _panel->SetVisibility(VEKDlgHide);
    return VEKTrue;
}

VEKBoolean VEKZEBUIPanelStateCmd::CancelAction(void*)
{
    // Whatever is selected would be offered to the command that resumes, as if this one had made it.
    if (VEKCSO* selection = GetCSO())
        selection->Empty();
    if (_mark)
        _mark->RollBack();
    return VEKTrue;
}

void VEKZEBUIPanelStateCmd::OnCancelled()
{
    if (!std::exchange(_isSettled, true))
        CancelAction(nullptr);
}

void VEKZEBUIPanelStateCmd::AdoptPanel()
{
    _panel = GiveMyDialogPanel();
    if (!_panel)
        return;
    _panel->SetFather(this);
    _panel->SetVisibility(VEKDlgShow);
    if (auto* dialog = VEKQuery<VEKDlgDialog>(_panel)) {
        _okAgent->AcceptOnNotify(dialog, dialog->GetDiaOKNotification());
        _cancelAgent->AcceptOnNotify(dialog, dialog->GetDiaCANCELNotification());
        _cancelAgent->AcceptOnNotify(dialog, dialog->GetDiaCLOSENotification());
        _cancelAgent->AcceptOnNotify(dialog, dialog->GetWindCloseNotification());
    }
}

void VEKZEBUIPanelStateCmd::EnterStage(Stage stage)
{
    VEKZEBUIStateCommand::EnterStage(stage);
    if (stage == Stage::AboutToStart && !IsDestructionRequested())
        AdoptPanel();
    else if (stage == Stage::AboutToAbort)
        OnCancelled();
    else if (_panel && (stage == Stage::AboutToSuspend || stage == Stage::AboutToResume))
        _panel->SetSensitivity(VEKDlgEnableIf(stage == Stage::AboutToResume));
    else if (_panel && stage == Stage::AboutToEnd)
        _panel->SetVisibility(VEKDlgHide);
    else if (stage == Stage::Ended)
        _mark.reset();
}
