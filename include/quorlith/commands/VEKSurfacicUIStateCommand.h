#pragma once

#include <quorlith/commands/VEKKFLUIStackStateCommand.h>

#include <memory>

class VEKSurfacicConnexityManager;
class VEKTopData;
class VEKVisPropertiesValues;
template <class T>
class VEKVyrList;
template <class T>
class VEKVyrIter;
VEK_DECLARE_HANDLE(VEKIInputDescriptionPro);

/// The base of the commands that create or edit one feature. Made with an information object it creates; made without,
/// it edits.
///
/// A concrete command supplies its panel, its graph and `GiveMyFeature`, and calls `ValidateResult` at OK. This class
/// then hides or keeps the inputs, makes datums in datum mode, has a result in several pieces resolved, and updates the
/// part. Whatever is shown or recoloured through it for the time of the command is put back at the end.
class QUORLITH_API VEKSurfacicUIStateCommand : public VEKKFLUIStackStateCommand
{
    VEK_DECLARE_CLASS(VEKSurfacicUIStateCommand);

    VEKSurfacicUIStateCommand(const VEKString& name, std::uint64_t behavior, VEKCommandMode mode, int option,
                              const VEKPathElement* workingPath, const VEKPathElement* activeObjectPath,
                              VEKKFLUIStateCmdInfo* info);
    ~VEKSurfacicUIStateCommand() override;

    /// Puts the command back to where it was after its construction.
    void Initialize();

    VEKStatusChangeRC Activate(VEKCommand* from, VEKNotification* notification) override;
    VEKStatusChangeRC Desactivate(VEKCommand* from, VEKNotification* notification) override;
    VEKStatusChangeRC Cancel(VEKCommand* from, VEKNotification* notification) override;
    const char* GetResourceFilename(int index) const override;
    const char* GetResourceClass(int index) const override;
    int IsOtherResourceFile(int index) const override;
    /// The members of a multi-selection feature; any other feature alone.
    VEKListValVEKISpecObject_var GiveMyFeatures() override;
    VEKBoolean CancelAction(void* data) override;
    VEKBoolean UpdateOKAction(void* data) override;

    virtual int IsEditModeOn();
    /// Puts a datum where the feature it stands for was. A command that offers datum mode overrides it.
    virtual HRESULT InsertInCurrentContext(const VEKISpecObject_var& feature, const VEKISpecObject_var& context, int);
    /// Makes the datums that will replace the feature at OK. S_FALSE when it cannot be converted.
    virtual HRESULT ConvertToDatum(const VEKISpecObject_var& feature);
    /// With `end` at 1 the change is announced; before that it is part of a batch.
    virtual HRESULT VEKKFLUIHighlight(const VEKISpecObject_var& feature, VEKBoolean end);
    virtual HRESULT VEKKFLUINoHighlight(const VEKISpecObject_var& feature, VEKBoolean end);

    // Neither mode holds for a command that was started on the fly.
    int IsShapeFeatureModeOn();
    int IsSheetMetalFeatureModeOn();
    /// 1 when the edited feature lies in a shape body, where it must stay of its type.
    int LockFeatureTypeInOGS();
    short WBQ_NO_SWITCH_INPUTDESC();

    /// Converts the feature (by default the command's) in datum mode, and removes what picking it made and left unused.
    /// `isFinal` says that the command is done with the datum mode.
    HRESULT ValidateResult(VEKISpecObject_var feature, int isFinal);
    /// Stacks a resolution command for each result that is in several pieces; this command ends after them.
    HRESULT CheckConnexity(const VEKISpecObject_var& feature);
    HRESULT CheckConnexity(const VEKListValVEKISpecObject_var& features);

    /// Replaces the converted features by their datums. The argument then names the first datum, which has been
    /// removed when an older datum took its geometry over.
    HRESULT FinalizeDatum(VEKISpecObject_var& ioFeature);
    HRESULT CreationDatumJournaling(const VEKISpecObject_var& datum, int geometryType);
    /// The list stays the command's; null before the first conversion.
    HRESULT GetListDatumSpecs(VEKListValVEKISpecObject_var*& oDatums);
    HRESULT RemoveOriginalFeatAfterRepetition();

    /// The modes of VEKKFLUINoShow. The first spares the main input of a feature, when both that input and the
    /// command's feature lie in a shape body.
    static constexpr int HideUnlessMainInput = 0;
    static constexpr int HideAlways = 1;

    /// These two are for good.
    HRESULT VEKKFLUIShow(const VEKISpecObject_var& feature);
    HRESULT VEKKFLUINoShow(const VEKISpecObject_var& feature, int mode);
    /// Until the command ends. A feature that is already shown is remembered only when forced.
    HRESULT VEKKFLUIShowTemp(const VEKISpecObject_var& feature, const VEKBoolean& force);
    int VEKKFLUIIsInNoShow(const VEKISpecObject_var& feature);
    void HideOrShow(const int&, const VEKISpecObject_var& feature, const int& show);
    HRESULT RestoreShowProperties();
    /// A state of 0 hides. With `order` at 1 the lists are read backwards.
    HRESULT GenericRestoreShowProperties(const VEKListValVEKISpecObject_var& features, const VEKRawCollint& states,
                                         const VEKBoolean& order);
    void EndRestoreShowProperties();

    /// Unlike the show attribute, `show` is 1 for shown.
    HRESULT SetTemporaryShowProperty(const VEKISpecObject_var& feature, int show);
    /// These two, and the reset of one feature, act on the source of a local inverse.
    HRESULT SetTemporaryPickProperty(const VEKISpecObject_var& feature, int pick);
    HRESULT SetTemporaryOpacityProperty(const VEKISpecObject_var& feature, int opacity);
    HRESULT ResetTemporaryProperties();
    HRESULT ResetTemporaryProperties(const VEKISpecObject_var& feature);

    /// Both try every feature, and answer the last failure.
    HRESULT VEKKFLUIHighlightAll(const VEKVyrList<VEKISpecObject>& features, VEKVyrIter<VEKISpecObject>& iterator,
                                 VEKISpecObject*, const VEKBoolean& end);
    HRESULT VEKKFLUINoHighlightAll(const VEKVyrList<VEKISpecObject>& features, VEKVyrIter<VEKISpecObject>& iterator,
                                   VEKISpecObject*, const VEKBoolean& end);

    /// With the inputs display on, shows the inputs that the features absorb, in place of those shown before.
    void DisplayFeatureAbsorbedInputsInOGSMode();
    void DisplayFeatureAbsorbedInputsInOGSMode(const VEKListValVEKISpecObject_var& features);
    VEKBoolean IsFeatureAbsorbed(const VEKISpecObject_var& feature);
    int IsFeatureInShapeBody(const VEKISpecObject_var& feature);
    int IsFeatureInShapeBody();

    /// A command that was started on the fly leaves the input-description switch to its caller.
    void SetModeOfInputDescription(int mode);
    int GetModeOfInputDescription();
    void SetCurrentEditedFeature(const VEKISpecObject_var& feature);

protected:
    using Features = VEKListValVEKISpecObject_var;

    /// What GetPreviousFeatureInSpecTree answers for the first feature. It is not a failure code.
    static constexpr HRESULT NoPreviousFeature = 1413;

    /// Runs in save-as-default mode at each end of the command: twice, whether that is by OK or by Cancel.
    virtual HRESULT SaveAsDefaultAction() { return S_OK; }

    /// Whether OK will update the whole part.
    int GetUpdateMode();
    VEKBoolean UpdateWithRerouteAction(void* data);

    /// Writes nothing when no mechanical feature comes before.
    static HRESULT GetPreviousFeatureInSpecTree(const VEKISpecObject_var& feature, VEKISpecObject_var& oPrevious);

    /// A command that repeats itself after OK keeps its converted features until it resumes.
    void SetRepetitionMode(bool repeats) { _repeats = repeats; }
    /// Null once the command has ended.
    VEKTopData* GetTopData() const { return _topData.get(); }

private:
    struct DatumWork;

    bool IsStacked() const;
    bool IsInDatumMode() const;
    bool LocksCreationModes();
    /// Saves the defaults when the settings ask for it. Fails without settings.
    HRESULT SurfacicCloseAction();

    void OpenInShapeBody(const VEKISpecObject_var& feature);
    void CloseInShapeBody(const VEKISpecObject_var& feature);
    void PrepareEdition(const VEKISpecObject_var& feature);
    void ShowHiddenInputs(const Features& members);
    void PlaceCurrentFeature(const VEKISpecObject_var& feature);
    void RecordInputs(const VEKISpecObject_var& feature, const Features& members);
    void ResumeAfterStackedCommand();
    void RestoreCurrentFeature();
    void CloseDatumsInShapeBody();
    void RefreshMainInputs(const VEKISpecObject_var& feature);
    void NotifyTree(const VEKISpecObject_var& feature);
    void RestoreDisplay();

    void ValidateWithoutFeature();
    void Validate(VEKISpecObject_var feature);
    Features TakeMembers(const VEKISpecObject_var& feature);
    void ApplyKeepModes(const Features& members);
    int ChooseKeepMode(const VEKISpecObject_var& member);
    void HideInput(const VEKISpecObject_var& input);
    void DiscardInput(const VEKISpecObject_var& input);
    void CheckConnexityOfResults(const VEKISpecObject_var& feature);
    void JournalDatums();
    void HandResultsToCaller();
    void ReplaceMainInputs(const Features& members, const VEKISpecObject_var& datum,
                           const VEKISpecObject_var& datumInput);
    void CheckInsertionInShapeBody(const VEKISpecObject_var& feature);
    void UpdateUnlessWaiting(const VEKISpecObject_var& feature, bool wholePart);
    void UpdateWithReroute(const int& wholePart);
    void RemoveImportedFeatures(bool all);
    void EndDatumMode(const VEKISpecObject_var& feature, bool isFinal);

    VEKISpecObject_var RetireSources(const VEKISpecObject_var& feature, DatumWork& work);
    void PlanReplacement(int position, DatumWork& work) const;
    void RetireSource(const VEKISpecObject_var& source);
    bool MakeCurrentInShapeBody(const VEKISpecObject_var& feature);
    void ReplaceByDatum(const VEKISpecObject_var& replaced, const VEKISpecObject_var& datum);
    bool TakeGeometryOver(const VEKISpecObject_var& oldDatum, const VEKISpecObject_var& newDatum);

    void GiveTemporaryProperty(const VEKISpecObject_var& feature, const VEKVisPropertiesValues& values, int type,
                               int geometry);
    HRESULT ChangeHighlight(const VEKISpecObject_var& feature, bool highlighted, bool end);

    std::unique_ptr<Features> _sources;
    std::unique_ptr<Features> _datums;
    VEKRawCollint _sourceGeometryTypes;
    bool _editsADatum = false;
    VEKISpecObject_var _partToUpdate;
    bool _waitsForConnexity = false; // The closing update is left to the connexity manager's action.
    bool _updatesWholePart = false;
    VEKISpecObject_var _currentAtStart;
    VEKISpecObject_var _currentAtSuspension;
    std::unique_ptr<VEKTopData> _topData;
    bool _repeats = false;
    VEKRef<VEKDialogAgent> _waitingAgent;
    VEKListValVEKBaseUnknown_var _inputsAtStart;
    bool _isFirstActivation = true;
    Features _shownFeatures;
    VEKRawCollint _formerShowStates;
    int _firstMemberKeepMode = 0;
    bool _wasInDatumModeAtOK = false;
    Features _featuresWithTemporaryProperties;
    Features _inputsInISO;
    VEKBoolean _nonConnexLaunched = VEKFalse;
    Features _inputsHiddenBeforeOK;
    VEKRef<VEKSurfacicConnexityManager> _connexityManager;
    VEKIInputDescriptionPro_var _inputDescription;
};
