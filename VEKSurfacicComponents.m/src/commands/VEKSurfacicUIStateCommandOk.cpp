// What a feature command does at OK.

#include <quorlith/commands/VEKSurfacicUIStateCommand.h>

#include "FeatureQueries.h"

#include <foundation/VEKDictionary.h>
#include <foundation/VEKMsgCatalog.h>
#include <model/VEKIRedrawEvent.h>
#include <model/VEKIUpdateError.h>
#include <quorlith/agents/VEKKFLUIFeatureAgent.h>
#include <quorlith/commands/VEKKFLUIStateCmdInfo.h>
#include <quorlith/commands/VEKSurfacicConnexityManager.h>
#include <scene/VEKCSO.h>
#include <shape/VEKIIsolate.h>
#include <shape/VEKIKFLFeatureType.h>
#include <shape/VEKIKFLMultiSel.h>
#include <shape/VEKIKFLNear.h>
#include <shape/VEKIMechanicalProperties.h>
#include <shape/VEKIVopPartInfrastructureSettingAtt.h>
#include <shape/VEKKFLSettings.h>
#include <shape/VEKMecModServices.h>
#include <shape/VEKPyvInputDescriptionSwitch.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shape/VEKUpdateUI.h>
#include <shape/VEKYekJournaling.h>
#include <shell/VEKApplicationFrame.h>
#include <shell/VEKIInterrupt.h>
#include <widgets/VEKDlgDocument.h>
#include <widgets/VEKDlgNotify.h>

using namespace FeatureQueries;

namespace {

constexpr int ManualUpdate = 0;
constexpr int AutomaticUpdate = 1;

/// The mode in which a disconnect feature leaves its inputs as they are.
constexpr int DisconnectKeepingInputs = 2;

constexpr VEKDlgStyle WarningBoxStyle = 0x8100200;

int PartUpdateMode()
{
    using Setting = VEKIVopPartInfrastructureSettingAtt;
    int mode = ManualUpdate;
    if (const auto setting = VEKInstantiateComponent<Setting>(Setting::Controller))
        setting->GetUpdateMode(mode);
    return mode;
}

bool ImpactsSolids(const VEKISpecObject_var& feature)
{
    VEKBoolean impacts = VEKFalse;
    VEKPyvUtilitiesServices::HasImpactingSolidAggregators(feature, impacts);
    return impacts;
}

bool LeavesInputsAlone(const VEKISpecObject_var& feature)
{
    const VEKIKFLFeatureType_var type = IsOfType(feature, "KFLDisconnect") ? feature : nullptr;
    return type && type->GetDisconnectMode() == DisconnectKeepingInputs;
}

bool IsInactive(const VEKIMechanicalProperties_var& feature)
{
    return feature && feature->IsInactive();
}

bool IsInError(const VEKIUpdateError_var& feature)
{
    return feature && feature->HasError();
}

bool FitsInShapeBody(const VEKISpecObject_var& feature, const VEKISpecObject_var& current)
{
    bool fits = true;
    for (const VEKISpecObject_var& member : MembersOf(feature))
        if (member && FAILED(VEKMecModServices::ValidateInsertInShapeBody(member, current)))
            fits = false;
    return fits;
}

void WarnOfFailedInsertion()
{
    const char* catalog = VEKSurfacicUIStateCommand::ClassName();
    const VEKUnicodeString message = VEKMsgCatalog::BuildMessage(catalog, "WarningValidateInsertInShapeBody", {},
                                                                 "Feature insertion in linear structure has failed.");
    const VEKUnicodeString title = VEKMsgCatalog::BuildMessage(catalog, "Warning", {}, "Warning");
    VEKDlgDocument* mainWindow = VEKApplicationFrame::FindMainWindow();
    if (!mainWindow)
        return;
    auto* box = new VEKDlgNotify(mainWindow, "Warning", WarningBoxStyle);
    box->DisplayBlocked(message, title);
    box->RequestDelayedDestruction();
}

/// Answers whether the user had interrupted the computation, which then must not start over in the closing update.
bool TakeInterruption()
{
    VEKKFLSettings* settings = VEKKFLSettings::GetKFLSettings();
    if (!settings || !settings->GetInterruptMode())
        return false;
    settings->SetInterruptMode(0);
    return true;
}

} // namespace

VEKBoolean VEKSurfacicUIStateCommand::UpdateOKAction(void* data)
{
    if (IsInDatumMode())
        _wasInDatumModeAtOK = true;
    if (const VEKISpecObject_var feature = GiveMyFeature())
        Validate(feature);
    else
        ValidateWithoutFeature();
    SurfacicCloseAction();
    return VEKKFLUIStackStateCommand::UpdateOKAction(data);
}

void VEKSurfacicUIStateCommand::ValidateWithoutFeature()
{
    const Features features = GiveMyFeatures();
    if (!_datums && GetCommandInfo() && GetCommandInfo()->GetConnexityCheckStatus())
        CheckConnexity(features);
    if (!features.IsEmpty())
        UpdateUnlessWaiting(features[1], GetUpdateMode());
}

void VEKSurfacicUIStateCommand::Validate(VEKISpecObject_var feature)
{
    _updatesWholePart = GetUpdateMode();
    const Features members = TakeMembers(feature);
    if (!IsShapeFeatureModeOn() && !LeavesInputsAlone(GiveMyFeature()))
        ApplyKeepModes(members);
    if (VEKKFLSettings* settings = VEKKFLSettings::GetKFLSettings();
        settings && !IsEditModeOn() && GetStartMode() == VEKCommandModeExclusive)
        settings->ValidateKeepMode();

    VEKISpecObject_var datumInput;
    if (_datums && !_datums->IsEmpty()) {
        JournalDatums();
        datumInput = MainInputOf(feature);
        FinalizeDatum(feature);
    } else {
        CheckConnexityOfResults(feature);
    }

    if (!IsEditModeOn() && IsStacked())
        HandResultsToCaller();
    if (IsFeatureInShapeBody())
        CheckInsertionInShapeBody(GiveMyFeature());
    else
        ReplaceMainInputs(members, feature, datumInput);

    const bool wasInterrupted = VEKQuery<VEKIInterrupt>(GiveMyFeature().Get()) && IsEditModeOn() && TakeInterruption();
    UpdateUnlessWaiting(feature, _updatesWholePart && !wasInterrupted);
}

// Keep and no-keep

VEKListValVEKISpecObject_var VEKSurfacicUIStateCommand::TakeMembers(const VEKISpecObject_var& feature)
{
    const VEKIKFLMultiSel_var multiSelection = feature;
    if (!multiSelection)
        return {feature};
    Features members = MembersOf(feature);
    for (const int count = std::max(multiSelection->GetNumberOfElements(), 0); members.Size() > count;)
        members.RemovePosition(members.Size());
    // The members that the edition has added follow the first.
    if (IsEditModeOn())
        for (const VEKISpecObject_var& member : members)
            SetKeepMode(member, _firstMemberKeepMode);
    return members;
}

void VEKSurfacicUIStateCommand::ApplyKeepModes(const Features& members)
{
    const DescriptionInEffect inEffect(*this);
    for (const VEKISpecObject_var& member : members) {
        const int keepMode = IsEditModeOn() ? KeepModeOf(member) : ChooseKeepMode(member);
        for (const VEKISpecObject_var& input : ModifiedInputsOf(member)) {
            if (keepMode == VEKIKFLFeatureType::HideInputs)
                HideInput(input);
            else if (keepMode == VEKIKFLFeatureType::NoKeep)
                DiscardInput(input);
        }
    }
}

int VEKSurfacicUIStateCommand::ChooseKeepMode(const VEKISpecObject_var& member)
{
    // A feature made on the fly keeps its inputs, unless it is made to stand for one.
    if (IsStacked() && !VEKIKFLNear_var(member)) {
        const Features absorbed = IsFeatureInShapeBody(member) ? ModifiedInputsOf(member) : Features();
        SetKeepMode(member, VEKIKFLFeatureType::Keep);
        std::ranges::for_each(absorbed, &AnnounceModification);
        return VEKIKFLFeatureType::Keep;
    }
    const VEKKFLSettings* settings = VEKKFLSettings::GetKFLSettings();
    const int keepMode = settings ? settings->GetKeepMode() : VEKIKFLFeatureType::HideInputs;
    SetKeepMode(member, keepMode);
    return keepMode;
}

void VEKSurfacicUIStateCommand::HideInput(const VEKISpecObject_var& input)
{
    // With the inputs display on, an edition has only shown the input temporarily.
    const bool hides = IsFeatureAbsorbed(input) ? _datums && IsDatum(input) : !(IsInputsDisplayOn() && IsEditModeOn());
    if (hides)
        VEKKFLUINoShow(input, HideAlways);
}

void VEKSurfacicUIStateCommand::DiscardInput(const VEKISpecObject_var& input)
{
    if (!_datums) {
        if (!IsHidden(input) && !IsFeatureAbsorbed(input))
            VEKKFLUINoShow(input, HideAlways);
    } else if (IsHidden(input)) {
        _inputsHiddenBeforeOK.Append(input);
    } else if (!IsDatum(input)) {
        VEKKFLUINoShow(input, IsFeatureInShapeBody() ? HideAlways : HideUnlessMainInput);
    }
}

// Connexity

void VEKSurfacicUIStateCommand::CheckConnexityOfResults(const VEKISpecObject_var& feature)
{
    if (!GetCommandInfo() || GetCommandInfo()->GetConnexityCheckStatus())
        CheckConnexity(feature);
    if (IsMultiSelection(feature))
        return;
    if (const Features results = GiveMyFeatures(); results.Size() > 1)
        for (const VEKISpecObject_var& result : results)
            if (result && result != feature)
                CheckConnexity(result);
}

HRESULT VEKSurfacicUIStateCommand::CheckConnexity(const VEKISpecObject_var& feature)
{
    return CheckConnexity(MembersOf(feature));
}

HRESULT VEKSurfacicUIStateCommand::CheckConnexity(const VEKListValVEKISpecObject_var& features)
{
    if (!_connexityManager) {
        _connexityManager = VEKMake<VEKSurfacicConnexityManager>(this);
        _connexityManager->SetStateCmdInfo(GetCommandInfo());
        _connexityManager->SetIntermediateState(!_repeats);
        if (!_repeats)
            _connexityManager->SetActionToExecute(Action(&VEKSurfacicUIStateCommand::UpdateWithRerouteAction));
    }
    _connexityManager->SetSpecsToManage(features);
    _connexityManager->RunConnexity();
    if (!_waitingAgent) {
        VEKDialogAgent* agent = nullptr;
        _connexityManager->GetWaitingAgent(agent);
        _waitingAgent = VEKAdopt(agent);
    }
    _connexityManager->GetConnexityCmdLaunched(_nonConnexLaunched);
    if (!_nonConnexLaunched)
        return S_OK;

    if (VEKKFLUIStateCmdInfo* info = GetCommandInfo())
        info->SetContextualAgregMode(IsStacked() ? VEKKFLUIStateCmdInfo::Aggregated
                                                 : VEKKFLUIStateCmdInfo::NotAggregated);
    _waitsForConnexity = true;
    return S_OK;
}

// The result and the part

void VEKSurfacicUIStateCommand::JournalDatums()
{
    VEKYekJournaling::ForceOpenLog();
    CreationDatumJournaling((*_datums)[1], _sourceGeometryTypes.IsEmpty() ? 0 : _sourceGeometryTypes[1]);
    VEKYekJournaling::RemiseAJourEtatLog();
}

void VEKSurfacicUIStateCommand::HandResultsToCaller()
{
    if (VEKCSO* selection = GetCSO())
        selection->Empty();
    const Features results = _datums ? *_datums : GiveMyFeatures();
    for (const VEKISpecObject_var& result : results)
        if (IsAlive(result) && !(results.Size() > 1 && IsInactive(result)))
            AddInCSO(result);
}

void VEKSurfacicUIStateCommand::ReplaceMainInputs(const Features& members, const VEKISpecObject_var& datum,
                                                  const VEKISpecObject_var& datumInput)
{
    const VEKIVopPartInfrastructurePreferencesAtt_var preferences = Preferences();
    if (!preferences)
        return;

    const auto replace = [this](const VEKISpecObject_var& input, const VEKISpecObject_var& result) {
        if (!IsAlive(input) || !IsAlive(result))
            return;
        if (VEKPyvUtilitiesServices::Replace(input, result) != 0 && _updatesWholePart)
            _updatesWholePart = PartUpdateMode() != ManualUpdate;
        Redraw(input);
    };
    if (PrefersReplacing(preferences)) {
        if (datumInput)
            replace(datumInput, datum);
        else
            for (const VEKISpecObject_var& member : members)
                replace(MainInputOf(member), member);
    }
    preferences->SetReplaceModeUsed(1);
}

void VEKSurfacicUIStateCommand::CheckInsertionInShapeBody(const VEKISpecObject_var& feature)
{
    const VEKISpecObject_var current = _currentAtStart ? _currentAtStart : GetCurrentFeature();
    if (!current)
        return;
    SetModeOfInputDescription(VEKPyvInputDescriptionSwitch::Effective);
    const bool mayNotFit = !IsEditModeOn() || ListModified(feature) != _inputsAtStart || IsMultiSelection(feature);
    if (mayNotFit && !IsInError(feature) && !FitsInShapeBody(feature, current))
        WarnOfFailedInsertion();
    if (_updatesWholePart)
        _updatesWholePart = PartUpdateMode() != ManualUpdate;
}

int VEKSurfacicUIStateCommand::GetUpdateMode()
{
    return !IsStacked() && (PartUpdateMode() == AutomaticUpdate || (_updatesWholePart && !IsEditModeOn()));
}

void VEKSurfacicUIStateCommand::UpdateUnlessWaiting(const VEKISpecObject_var& feature, bool wholePart)
{
    if (_waitsForConnexity)
        return;
    // Somebody who updates by hand does not expect solids to be rebuilt.
    UpdateWithReroute(wholePart && !(PartUpdateMode() == ManualUpdate && ImpactsSolids(feature)));
}

void VEKSurfacicUIStateCommand::UpdateWithReroute(const int& wholePart)
{
    if (wholePart)
        _partToUpdate = GetPart();
    const VEKRef<VEKUpdateUI> update = VEKUpdateUI::CreateUpdateUI();
    if (!update)
        return;
    update->SetUpdateAllArg(0);
    if (IsStacked())
        update->SetDestroyOldReport(0);
    update->SetAction(VEKUpdateUI::UpdateAndReroute);
    if (_partToUpdate)
        update->AddElement(_partToUpdate);
    update->Run();
    update->CreateReport(VEKUpdateUI::FullReport);
}

VEKBoolean VEKSurfacicUIStateCommand::UpdateWithRerouteAction(void*)
{
    UpdateWithReroute(_updatesWholePart);
    return VEKTrue;
}

// Validation, which the concrete command asks for

HRESULT VEKSurfacicUIStateCommand::ValidateResult(VEKISpecObject_var feature, int isFinal)
{
    if (!feature)
        feature = GiveMyFeature();
    if (!feature)
        return S_OK;

    // A feature that could not be converted still needs its inputs.
    const bool isDatum = !IsEditModeOn() && IsInDatumMode() && ConvertToDatum(feature) == S_OK;
    RemoveImportedFeatures(isDatum);
    if (isDatum && !_repeats)
        EndDatumMode(feature, isFinal != 0);

    for (const VEKIRedrawEvent_var member : MembersOf(feature))
        if (member) {
            member->RedrawTree();
            member->Redraw();
        }
    return S_OK;
}

void VEKSurfacicUIStateCommand::RemoveImportedFeatures(bool all)
{
    InitStateList();
    while (const VEKDialogState* state = GetNextState())
        for (int position = 1; position <= state->GetDialogAgentSize(); ++position)
            if (auto* agent = VEKQuery<VEKKFLUIFeatureAgent>(state->GetDialogAgent(position)))
                agent->RemoveImportedObjects(!all);
}

void VEKSurfacicUIStateCommand::EndDatumMode(const VEKISpecObject_var& feature, bool isFinal)
{
    if (isFinal && !IsStacked()) {
        MarkDatumModeUsed();
        return;
    }
    if (const VEKIIsolate_var isolation = feature; isolation && _editsADatum && VEKKFLUIStateCmdInfo().IsDatumModeOn())
        isolation->Isolate();
}
