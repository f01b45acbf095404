#pragma once

#include <model/VEKISpecObject.h>
#include <quorlith/Export.h>
#include <shape/VEKZEBUIPanelStateCmd.h>

class StackedResults;
class VEKDialog;
class VEKEghBasicHandle;
class VEKGuiCommandStack;
class VEKGuiUpdateWarningPanel;
class VEKIInterrupt;
class VEKIProgressTaskUI;
class VEKKFLUIStateCmdInfo;
class VEKPathElement;
class VEKPathElementAgent;
class VEKPrtWarningDialogOKandCheckBox;
class VEKSO;
VEK_DECLARE_HANDLE(VEKBody);
VEK_DECLARE_HANDLE(VEKIPrtContainer);
VEK_DECLARE_HANDLE(VEKITvrParm);

using VEKListPtrVEKEghBasicHandle = VEKList<VEKEghBasicHandle*>;

/// The base of the panel commands that take part in stacking. Such a command has a line on the command stack, lets
/// its fields start other commands on the fly, and on resuming offers what they made to its waiting agent. It also
/// runs its feature's computation and shows the warnings that come of it.
///
/// A concrete command supplies `GiveMyDialogPanel`. Every end passes through `Cancel`.
///
/// A command whose feature is removed while it waits under another does not come back: when its turn comes it ends as
/// by Cancel, without building its graph if it had never started, and leaves the part as the removal left it. A command
/// made on the fly takes off at its end the highlights that it added, and one that resumes those of removed features.
class QUORLITH_API VEKKFLUIStackStateCommand : public VEKZEBUIPanelStateCmd
{
    VEK_DECLARE_CLASS(VEKKFLUIStackStateCommand);

    /// The class name by which the non-connex command gets its own title on the stack panel.
    static constexpr const char* NonConnexClassName = "KFLNonConnex";

    /// Set by a command that ends on an update error: the next resumption skips ActivateCommand, and clears it.
    static int UpdateErrorMS;

    /// The information object stays the caller's and must outlive the command; it may be null.
    VEKKFLUIStackStateCommand(const VEKString& name, std::uint64_t behavior, VEKCommandMode mode, int featureMode,
                              const VEKPathElement* workingPath, const VEKPathElement* activeObjectPath,
                              VEKKFLUIStateCmdInfo* info);
    ~VEKKFLUIStackStateCommand() override;

    VEKStatusChangeRC Activate(VEKCommand* from, VEKNotification* notification) override;
    VEKStatusChangeRC Desactivate(VEKCommand* from, VEKNotification* notification) override;
    VEKStatusChangeRC Cancel(VEKCommand* from, VEKNotification* notification) override;
    VEKBoolean OkAction(void* data) override;
    VEKBoolean UpdateOKAction(void* data) override;
    /// Takes the part back to where it was when the command was made, but for a command that ends at its turn because
    /// its feature went while it waited: that one leaves the part as the removal left it.
    VEKBoolean CancelAction(void* data) override;

    /// Called when the command resumes, and when it is suspended.
    virtual void ActivateCommand() {}
    virtual void DesactivateCommand() {}

    /// Receives the fields' requests to start a command on the fly, and passes them to the stack.
    virtual void StartCommandDyn(VEKCommand* sender, VEKNotification* notification, void* data);

    /// An override may switch workbench for the stacked command. When it answers a success, the resumption restores
    /// the object that was active before.
    virtual HRESULT ChangeCurrentWorkbench() { return E_NOTIMPL; }
    virtual void RestoreInitialWorkbench();

    /// What the stack panel shows while the command has no feature. The name is also tried as a start-up's.
    virtual const char* GiveMyClassName() { return "Unknown"; }
    virtual const char* GiveMyClassIconName() { return nullptr; }

    /// The handles that rest while the command is suspended. The caller deletes the list.
    virtual VEKListPtrVEKEghBasicHandle* GiveMyManipulators() { return nullptr; }

    /// Shows, refills or closes the update warning panel, according to the part's warnings.
    virtual void DisplayFeatureWarnings();
    virtual void DisplayErrorDiagnostic(const VEKISpecObject_var& /*feature*/) {}

    /// The computation at OK.
    virtual VEKBoolean RunAction(void* /*data*/) { return VEKTrue; }

    /// Calls RunUpdate with these arguments, behind a progress window when the command's feature is interruptible.
    virtual HRESULT UpdateCurrentFeature(VEKISpecObject_var feature, int firstOption, int secondOption);
    /// The feature is null when OK runs the task and UpdateCurrentFeature was never called.
    virtual HRESULT RunUpdate(VEKISpecObject_var /*feature*/, int /*firstOption*/, int /*secondOption*/)
    {
        return S_OK;
    }

    // VEKIApplyTvrParmToMultiple: copies one knowledge parameter to several features.
    virtual HRESULT SetSourceFeature(const VEKBaseUnknown_var& feature, const VEKBaseUnknown_var& parameter);
    virtual HRESULT SetFeatureContainer(const VEKBaseUnknown_var& container);
    virtual HRESULT SetTargetFeatureList(const VEKListValVEKBaseUnknown_var& targets);
    virtual HRESULT SetTargetFeatureIndexList(const VEKRawCollint& indexes);
    virtual HRESULT ModifyParmOfTargetFeature(const VEKBaseUnknown_var& target, int index,
                                              const VEKBaseUnknown_var& parameter, double value);
    /// S_FALSE when the source's formula could not be copied.
    virtual HRESULT ModifyRelationOfTargetFeature(const VEKBaseUnknown_var& target, int index,
                                                  const VEKBaseUnknown_var& parameter,
                                                  const VEKBaseUnknown_var& source);
    virtual HRESULT GetParmOfTargetFeature(const VEKBaseUnknown_var& target, int index, VEKBaseUnknown_var& oParameter);
    virtual HRESULT UpdatePanelForTargetFeature(const VEKBaseUnknown_var& /*target*/, int /*index*/)
    {
        return E_NOTIMPL;
    }
    virtual HRESULT GetDisplayNameOfFeature(const VEKBaseUnknown_var& feature, VEKUnicodeString& oName);
    /// Answers what the last operation on the last target answered: E_NOTIMPL, unless UpdatePanelForTargetFeature is
    /// overridden.
    virtual HRESULT ExecuteApplyToMultipleAlgorithm();
    virtual HRESULT ResetApplyToMultipleData();

    // VEKIProgressTask.
    HRESULT PerformTask(VEKIProgressTaskUI* window, void* data);
    HRESULT GetCatalogName(VEKString* oCatalog);
    HRESULT GetIcon(VEKString* oIcon);

    /// Both reach every input field under the container, at any depth.
    void Hide3DLabels(VEKDialog* container);
    void Refresh3DLabels(VEKDialog* container);

    void SetStackPanelAvailability(const VEKBoolean& available);
    void StoreUndoFromStackedCommands(const VEKBoolean& store);

    /// The features of the suspended commands, oldest first. The full stack puts before them the fathers of the first,
    /// up to its body or geometrical set. Without a stack the list is left alone.
    void GiveCreationStack(VEKListValVEKISpecObject_var& oFeatures, VEKGuiCommandStack* stack);
    void GiveFullStack(VEKListValVEKISpecObject_var& oFeatures, VEKGuiCommandStack* stack);

    /// Removes from the command's part the features that were made on the fly and that nothing uses.
    void RemoveUnUsedContextFeat();

    /// Without a current container, tells the user and makes the command end. Answers S_OK in every case.
    HRESULT DisplayNullContainerError();

    /// `which` is OutputBody for the body that the feature gives, anything else for the one it starts from.
    static constexpr int OutputBody = 1;
    void CheckIfFeatureIsNonManifold(const VEKISpecObject_var& feature, int which);
    void ComputeDomainsAndWarnIfNonManifold(const VEKBody_var& body);
    VEKBoolean IsNonManifoldWarningDisplayAllowed();
    void DisplayWarningWithCheckButton(const VEKString& dialogName, const VEKUnicodeString& message);
    /// Also closes the warning dialog.
    void SaveDoNotShowAgainStatus();

    // Callbacks: the update warning panel was closed; the warning dialog is being closed.
    void ClickClose(VEKCommand* sender, VEKNotification* notification, void* data);
    void OnCloseWarningPanel(VEKCommand* sender, VEKNotification* notification, void* data);
    void OnCloseClickWarningPanel(VEKCommand* sender, VEKNotification* notification, void* data);

protected:
    /// Null for a command that was made without one.
    VEKKFLUIStateCmdInfo* GetCommandInfo() const { return _info; }

    /// Ends a command that is about to start or resume on a feature that is no longer in its part.
    void EnterStage(Stage stage) override;
    static bool IsTurn(Stage stage) { return stage == Stage::AboutToStart || stage == Stage::AboutToResume; }
    /// Ends the command at its turn, as when its feature went while it waited: it is never activated, and leaves the
    /// part as the removal left it. For a command that works on something other than its feature.
    void EndAtItsTurn(Stage stage);

private:
    /// The arguments of the RunUpdate that the progress task will call.
    struct PendingUpdate
    {
        VEKISpecObject_var feature;
        int firstOption = 1;
        int secondOption = 0;
    };

    struct ApplyToMultiple
    {
        VEKITvrParm_var parameter;
        VEKISpecObject_var source;
        VEKIPrtContainer_var container;
        VEKRawCollint indexes;
        VEKListValVEKBaseUnknown_var targets;
    };

    VEKRef<VEKGuiCommandStack> GetStack();
    bool HasLostItsFeature();
    bool IsStartedByHeader() const { return GetStartMode() == VEKCommandModeExclusive; }
    bool IsStartedOnTheFly() const { return GetStartMode() == VEKCommandModeStacked; }

    void Start(VEKGuiCommandStack& stack, VEKISpecObject_var feature, bool firstTime);
    void Resume(VEKGuiCommandStack& stack, const VEKISpecObject_var& feature);
    void TakeBackFeatureId(const VEKGuiCommandStack& stack);
    void OfferResultsToWaitingAgents(VEKCSO& currentSet, const VEKGuiCommandStack& stack,
                                     const VEKISpecObject_var& feature);
    bool TryResults(StackedResults& results, VEKPathElementAgent& agent, const VEKISpecObject_var& feature);
    void KeepHighlightsFound();
    void TakeOffHighlights();
    void TakeOffRemovedHighlights(const VEKISpecObject_var& feature);
    /// The sub-elements that the feature takes and whose owner went since the command began.
    VEKListValVEKISpecObject_var OrphansSinceStart(const VEKISpecObject_var& feature) const;
    void SetManipulatorsActive(bool active);
    void EndAnalyses();
    void PurgeOwnUndoRequests();

    HRESULT ScheduleTask(VEKIInterrupt& interrupt);

    static void ShowBox(const VEKString& name, std::uint64_t style, const VEKUnicodeString& text,
                        const VEKUnicodeString& title);
    void AdoptWarningPanel();
    void ForgetWarningPanel();
    void CloseWarningDialog();

    HRESULT ApplyToTarget(const VEKITvrParm_var& source, const VEKBaseUnknown_var& target, int index,
                          VEKListValVEKBaseUnknown_var& refused);
    void ReportRefusedTargets(const VEKListValVEKBaseUnknown_var& targets);

    VEKKFLUIStateCmdInfo* _info;
    VEKWeak<VEKGuiUpdateWarningPanel> _warningPanel; // Shared by the commands of a window; any of them may end it.
    bool _purgeUndoAtDestruction = false;
    PendingUpdate _pendingUpdate;
    VEKRef<VEKPathElement> _savedActivePath;
    VEKWeak<VEKPrtWarningDialogOKandCheckBox> _warningDialog;
    ApplyToMultiple _applyToMultiple;
    VEKRef<VEKSO> _highlightsFound; // Of a command made on the fly: those it leaves when it ends.
    bool _isStranded = false;       // It ends because its feature has gone.
    // The sub-elements of removed features that its feature took already when it began, which are the user's to mend.
    VEKListValVEKISpecObject_var _orphansAtStart;
};
