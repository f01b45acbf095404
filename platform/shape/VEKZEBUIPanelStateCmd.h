#pragma once

#include <shape/VEKZEBUIStateCommand.h>

class VEKDialog;
class VEKModelMark;

/// A part command with a panel, which ends by that panel's OK or Cancel.
///
/// The concrete command makes the panel, at the latest in BuildGraph, and destroys it. This class becomes its father,
/// shows it, makes it insensitive while the command is suspended, and hides it at the end.
class VEK_API VEKZEBUIPanelStateCmd : public VEKZEBUIStateCommand
{
    VEK_CLASS(VEKZEBUIPanelStateCmd, VEKZEBUIStateCommand);

    /// `featureMode` is the concrete command's to read back with GetMode.
    explicit VEKZEBUIPanelStateCmd(const VEKString& name, VEKBehavior behavior = 0,
                                   VEKCommandMode mode = VEKCommandModeExclusive, int featureMode = 0,
                                   const VEKPathElement* workingPath = nullptr,
                                   const VEKPathElement* activeObjectPath = nullptr);
    ~VEKZEBUIPanelStateCmd() override;

    /// States in which the panel's OK leads to the update state, and its Cancel or close to the cancel state.
    VEKDialogState* GetInitialPanelState(const VEKString& name);
    VEKDialogState* AddPanelState(const VEKString& name);

    /// Left at once, by the ending transition whose action is UpdateOKAction.
    VEKDialogState* GetUpdateState();

    /// Not pure, because constructors reach it; null by default.
    virtual VEKISpecObject_var GiveMyFeature();
    /// The feature alone, or nothing.
    virtual VEKListValVEKISpecObject_var GiveMyFeatures();

    /// OK runs these two in turn. When one answers false, the command goes on with its panel.
    virtual VEKBoolean OkAction(void* data);
    virtual VEKBoolean UpdateOKAction(void* data);

    /// Runs on the user's Cancel, and when something else ends the command before its OK. This one rolls the part
    /// back to what it was when the command was made, and empties the selection.
    virtual VEKBoolean CancelAction(void* data);

    virtual VEKDialog* GiveMyDialogPanel() = 0;
    virtual int GetMode() { return _featureMode; }

    void SetWorkingPath(const VEKPathElement* path) override;

protected:
    void EnterStage(Stage stage) override;

private:
    void OnCancelled() override;
    VEKDialogState* GiveButtonsTo(VEKDialogState* state);
    void AdoptPanel();
    void MarkPart();
    bool BeginOK();
    void TakeBackOK();

    VEKRef<VEKDialogAgent> _okAgent;
    VEKRef<VEKDialogAgent> _cancelAgent;
    VEKDialogState* _updateState = nullptr;
    VEKWeak<VEKDialog> _panel;
    std::unique_ptr<VEKModelMark> _mark;
    int _featureMode;
    bool _isSettled = false; // OK or Cancel has run, so an abort has nothing left to take back.
};
