/*
 * Asks through a panel what to do with a result, then creates a near, an extract, or one extract
 * per piece, and reroutes to it the features that pointed to the result. Edits and creations run
 * as stacked commands: Activate sees them come back and accepts the return agent, which lets the
 * waiting state move on. New features travel through the current selection, where TakeNewFeatures
 * collects them. SetResultToProcess must come before the choice is applied, because it sets the
 * information object used there.
 */
#include <quorlith/commands/VEKKFLUINonConnex.h>

#include "FeatureQueries.h"
#include "StackedResults.h"

#include <commands/VEKStateActivateNotification.h>
#include <foundation/VEKDictionary.h>
#include <foundation/VEKError.h>
#include <model/VEKIDescendants.h>
#include <model/VEKIReplace.h>
#include <model/VEKISpecScan.h>
#include <model/VEKISpecVisible.h>
#include <quorlith/commands/VEKKFLUINonConnexPanel.h>
#include <quorlith/commands/VEKKFLUIStateCmdInfo.h>
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>
#include <quorlith/workbench/VEKIKFLRunCommand.h>
#include <scene/VEKCSO.h>
#include <scene/VEKHSO.h>
#include <shape/VEKIBRepAccess.h>
#include <shape/VEKIFeaturize.h>
#include <shape/VEKIKFLExtractNamingAmbiguity.h>
#include <shape/VEKIKFLExtractSolide.h>
#include <shape/VEKIKFLFactory.h>
#include <shape/VEKIKFLNear.h>
#include <shape/VEKIKFLProceduralView.h>
#include <shape/VEKIKvoBRep.h>
#include <shape/VEKIVopContextualManager.h>
#include <shape/VEKMecModServices.h>
#include <shape/VEKPyvUtilitiesBody.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shape/VEKRejExternalServices.h>
#include <shell/VEKApplicationFrame.h>
#include <topology/VEKTopData.h>
#include <widgets/VEKDlgDocument.h>
#include <widgets/VEKDlgSelectorList.h>

VEK_REGISTER_COMMAND(VEKKFLUINonConnex);

using namespace FeatureQueries;

namespace {

constexpr const char* NearStartUp = "KFLNear";
constexpr const char* ExtractStartUp = "KFLExtract";

/// An extract spreads from its cell over all that touches it.
constexpr int PointContinuity = 1;

// Recognised by interface, not by name. These features are built on the result, so they are listed
// apart from its other users and are never rerouted.
bool IsResolution(const VEKISpecObject_var& feature)
{
    return VEKIKFLNear_var(feature) || VEKIKFLExtractSolide_var(feature);
}

VEKRef<VEKDialogAgent> MakeAgent(const char* name)
{
    return VEKMake<VEKDialogAgent>(name, VEKAgentRepeats, VEKCommandModeAgent);
}

VEKIKFLRunCommand_var RunCommandOf(const VEKUnicodeString& startUpName)
{
    return GetVEKIKFLRunCommandInterface(startUpName, nullptr, {});
}

bool StartEdition(const VEKIKFLRunCommand_var& runner, const VEKISpecObject_var& feature, const char* mode)
{
    // Stacked leaves the present command waiting underneath. False means that nothing was started,
    // and the calling condition then keeps the panel state.
    return runner && runner->RunEditionCommand(feature, mode, VEKIKFLRunCommand::NoOptions, VEKIKFLRunCommand::Stacked);
}

VEKISpecObject_var VisibleFeatureOf(const VEKISpecObject_var& feature)
{
    const VEKISpecVisible_var visibility = feature;
    return visibility && visibility->IsHidden() == 1 ? visibility->GetVisibleFeature() : feature;
}

VEKISpecObject_var ScanFather(const VEKISpecScan_var& feature)
{
    return feature ? feature->GetFather() : nullptr;
}

bool IsPrivateTool(const VEKISpecObject_var& feature)
{
    return VEKMecModServices::IsAKFLTool(feature) && VEKMecModServices::IsPrivateKFLTool(feature);
}

void KeepUnlessContextual(const VEKIVopContextualManager_var& feature)
{
    int mode = VEKIVopContextualManager::Standalone;
    // A contextual feature keeps its mode, and so does one whose mode cannot be read.
    if (feature && SUCCEEDED(feature->GetContextualMode(mode)) && mode != VEKIVopContextualManager::Contextual)
        feature->SetContextualMode(VEKIVopContextualManager::Kept);
}

void RerouteUsers(const VEKISpecObject_var& result, const VEKISpecObject_var& replacement)
{
    const VEKISpecScan_var scan = result;
    if (!scan)
        return;
    for (const VEKSpecPointing& pointing : scan->GetPointingAttributes()) {
        const VEKISpecObject_var& owner = pointing.GetAccess();
        // The new near or extract points to the result too, and rerouting it would make it point
        // to itself. If near N and fillet F both use result R, F is switched from R to N while N
        // keeps R. Boundary representation features are left alone as well.
        if (const VEKIReplace_var user = owner; user && !IsResolution(owner) && !VEKIKvoBRep_var(owner))
            user->Replace(pointing.GetAttributeName(), replacement, result);
    }
}

} // namespace

VEKKFLUINonConnex::VEKKFLUINonConnex(const VEKString& name, std::uint64_t behavior, VEKCommandMode mode)
    : VEKKFLUIStackStateCommand(name, behavior, mode, 0, nullptr, nullptr, nullptr)
{}

VEKKFLUINonConnex::~VEKKFLUINonConnex() = default;

void VEKKFLUINonConnex::SetResultToProcess(VEKISpecObject_var result, VEKKFLUIStateCmdInfo* info, int pieces, int last)
{
    _result = std::move(result);
    // A caller's object is used but not owned, so it must outlive this command. Without one, a
    // private object is created once and reused by later calls.
    if (!info && !_heldInfo)
        _heldInfo = std::make_shared<VEKKFLUIStateCmdInfo>();
    _infoInUse = info ? info : _heldInfo.get();
    _infoInUse->SetInsertAfterCurrentFeatMode(1);
    _pieces = pieces;
    // A nonzero value makes the next resume count as the return of a stacked command.
    _awaitsReturn = last != 0;
}

const char* VEKKFLUINonConnex::GetResourceFilename(int index) const
{
    return index <= 0 ? BaseName : VEKKFLUIStackStateCommand::GetResourceFilename(index - 1);
}

VEKDialog* VEKKFLUINonConnex::GiveMyDialogPanel()
{
    return _panel;
}

// The graph

void VEKKFLUINonConnex::BuildGraph()
{
    // This makes the result pickable for the time of the command. Reroute or Cancel takes it back.
    if (_result) {
        VEKVisPropertiesValues pickable;
        pickable.SetPickAttr(VEKPickAttr);
        VEKRejExternalServices::SetTemporaryVisProperties(_result, pickable, VEKVPPick, VEKVPGlobalType);
    }
    _extractsAndNearsAgent = MakeAgent("AgentOfEditExtractsAndNears");
    _pointingFeaturesAgent = MakeAgent("AgentOfEditPointingSpecs");
    _returnAgent = MakeAgent("AfterYESAgent");
    // Checked before any state is built, because the steps below use the panel and the agents
    // without testing them.
    if (!BuildPanel() || !_extractsAndNearsAgent || !_pointingFeaturesAgent || !_returnAgent) {
        CancelItself();
        return;
    }
    VEKDialogState* panelState = GetInitialPanelState("PanelState");
    // Runs at each entry into the state, so the lists are also refreshed after an edit has come
    // back.
    panelState->SetEnterAction(Action(&VEKKFLUINonConnex::FillLists));
    AddEditionStates(panelState);
    AddRerouteStates();
}

bool VEKKFLUINonConnex::BuildPanel()
{
    VEKDlgDocument* mainWindow = VEKApplicationFrame::FindMainWindow();
    if (!mainWindow)
        return false;
    const std::string& name = GetName().Str();
    // What follows the base name is carried over to the panel: the base name plus "2" gives
    // "OrientsPanel2". The minimum keeps the position within the string when the name is shorter,
    // and the suffix is then empty.
    const std::string suffix = name.substr(std::min(name.size(), std::string_view(BaseName).size()));
    _panel = new VEKKFLUINonConnexPanel(mainWindow, "OrientsPanel" + suffix);
    if (!_panel || FAILED(_panel->Build(_pieces)))
        return false;
    _panel->SetVisibility(VEKDlgShow);
    return true;
}

void VEKKFLUINonConnex::AddEditionStates(VEKDialogState* panelState)
{
    VEKDialogState* editState = AddDialogState("EditState");
    const auto editOnDoubleClick = [&](VEKDialogAgent& agent, VEKDlgSelectorList* list, VEKNotification* doubleClick,
                                       auto edit) {
        agent.AcceptOnNotify(list, doubleClick);
        panelState->AddDialogAgent(&agent);
        // The edit is started by the condition itself, so the transition is taken only when the
        // other command is really running. Otherwise the panel state stays active.
        AddTransition(panelState, editState, AndCondition(IsOutputSetCondition(&agent), Condition(edit)));
    };
    editOnDoubleClick(*_extractsAndNearsAgent, _panel->GetExtractsAndNearsSelector(),
                      _panel->GetExtractsAndNearsActivateNotification(), &VEKKFLUINonConnex::EditExtractOrNear);
    editOnDoubleClick(*_pointingFeaturesAgent, _panel->GetPointingSpecsSelector(),
                      _panel->GetPointingSpecsActivateNotification(), &VEKKFLUINonConnex::EditPointingFeature);

    // The state waits for nothing but the return agent, which Activate accepts when the stacked
    // command ends.
    editState->AddDialogAgent(_returnAgent.Get());
    AddTransition(editState, panelState, IsOutputSetCondition(_returnAgent.Get()));
}

/// The choice is applied between the panel's OK and the way in which the base ends the command.
void VEKKFLUINonConnex::AddRerouteStates()
{
    VEKDialogState* okState = GetUpdateState();
    VEKDialogState* rerouteState = AddDialogState("RerouteState");
    VEKDialogState* updateState = AddDialogState("UpdateState");
    VEKDialogState* finalState = AddDialogState("pFinalState");

    // The base's ways out of the OK state are moved to the final state, so they apply only after
    // the reroute. This must come before the new transitions are added, since those leave the OK
    // state too and would be moved with the rest.
    InitTransitionList();
    while (VEKDialogTransition* transition = GetNextTransition())
        if (transition->Leaves(okState)) {
            transition->RemoveInitialState(okState);
            transition->AddInitialState(finalState);
        }

    // When the choice cannot be applied the first transition is not taken, and the second ends without a reroute.
    AddTransition(okState, rerouteState, Condition(&VEKKFLUINonConnex::WantsReroute),
                  Action(&VEKKFLUINonConnex::ApplyChoice));
    AddTransition(okState, updateState);
    rerouteState->AddDialogAgent(_returnAgent.Get());
    AddTransition(rerouteState, updateState, IsOutputSetCondition(_returnAgent.Get()),
                  Action(&VEKKFLUINonConnex::Reroute));
    AddTransition(updateState, finalState);
}

void VEKKFLUINonConnex::CancelItself()
{
    if (auto* cancel = new VEKNotifyCancel(VEKNotificationDeleteOn))
        SendNotification(this, cancel);
    else
        RequestDelayedDestruction();
}

// The panel's lists

void VEKKFLUINonConnex::FillLists()
{
    // Clears an earlier acceptance, so that the next edit waits for its own return.
    _returnAgent->InitializeAcquisition();
    const VEKISpecObject_var father = ScanFather(_result);
    if (!father || !_panel)
        return;

    VEKListValVEKISpecObject_var resolutions;
    VEKListValVEKISpecObject_var users;
    for (const VEKISpecObject_var& pointing : VEKISpecScan_var(_result)->GetPointingFeatures()) {
        const VEKISpecObject_var user = VisibleFeatureOf(pointing);
        // Several hidden features can share one visible feature, which is then listed once. The
        // result and its father are left out, as neither is a user to edit.
        if (!user || user == _result || user == father || resolutions.Contains(user) || users.Contains(user))
            continue;
        if (IsResolution(user))
            resolutions.Append(user);
        else if (user->GetFather())
            users.Append(user);
    }
    if (SUCCEEDED(_panel->FillPointingSpecsList(users)))
        _panel->FillExtractsAndNearsList(resolutions);
}

bool VEKKFLUINonConnex::EditExtractOrNear()
{
    // Lets Activate recognise the coming resume as the end of this edit. The agent is then reset,
    // so the same line can be double-clicked again later.
    _awaitsReturn = true;
    _extractsAndNearsAgent->InitializeAcquisition();
    VEKISpecObject_var feature;
    if (!_panel || FAILED(_panel->GetSelectedExtractOrNear(feature)))
        return false;
    // Tested first, so a feature offering both interfaces is edited as a near.
    if (VEKIKFLNear_var(feature))
        return StartEdition(RunCommandOf(NearStartUp), feature, "EditNear");
    return VEKIKFLExtractSolide_var(feature) && StartEdition(RunCommandOf(ExtractStartUp), feature, "EditExtract");
}

bool VEKKFLUINonConnex::EditPointingFeature()
{
    _awaitsReturn = true;
    _pointingFeaturesAgent->InitializeAcquisition();
    VEKISpecObject_var feature;
    // Here the runner is found from the feature itself, since a user of the result can be of any
    // kind.
    return _panel && SUCCEEDED(_panel->GetSelectedPointingSpec(feature)) &&
           StartEdition(GetVEKIKFLRunCommandInterface(feature), feature, "VEKKFLUICommandEdit");
}

// The choice

bool VEKKFLUINonConnex::WantsReroute() const
{
    int choice = 0;
    // A missing panel or a choice that cannot be read counts as No, and the command ends without a
    // reroute.
    return _panel && SUCCEEDED(_panel->GetChoice(choice)) && choice != VEKKFLUINonConnexPanel::No;
}

/// Answers whether a new feature is on its way.
bool VEKKFLUINonConnex::ApplyChoice()
{
    _awaitsReturn = true;
    _returnAgent->InitializeAcquisition();
    _panel->SetVisibility(VEKDlgHide);

    // New features go after an earlier resolution that still exists, otherwise after the result.
    VEKISpecObject_var predecessor = IsAlive(_earlierResolution) ? _earlierResolution : _result;
    // Climbs out of private tools, so that nothing is inserted inside one. With the result in
    // private tool T1, itself in private tool T2 of a body, the loop moves to T1, then to T2, and
    // stops there because the body is not a private tool.
    while (IsPrivateTool(ScanFather(predecessor)))
        predecessor = ScanFather(predecessor);
    if (!ScanFather(predecessor) || !IsAlive(_result))
        return false;
    SetCurrentFeature(predecessor);
    // Emptied so that old picks are not taken for new features when TakeNewFeatures reads the
    // selection.
    if (VEKCSO* selection = GetCSO())
        selection->Empty();

    int choice = 0;
    _panel->GetChoice(choice);
    // The command that ran before this one shared the information object, and has switched the mode off.
    _infoInUse->SetInsertAfterCurrentFeatMode(1);
    // The near command is given the result in the current selection, the extract command in the
    // highlighted set. The first is cleaned up by TakeNewFeatures, the second by Reroute.
    switch (choice) {
    case VEKKFLUINonConnexPanel::Near: AddInCSO(_result); return StartCreation(NearStartUp, "CreateNear");
    case VEKKFLUINonConnexPanel::Extract: AddInHSO(_result); return StartCreation(ExtractStartUp, "CreateExtract");
    default:
        ExtractAll();
        // The extracts are made on the spot and no stacked command will resume, so the agent is
        // accepted by hand. Its reset above has to come first, or it would wipe this acceptance.
        _returnAgent->Accept();
        return true;
    }
}

bool VEKKFLUINonConnex::StartCreation(const char* startUpName, const char* mode)
{
    const VEKIKFLRunCommand_var runner = RunCommandOf(startUpName);
    return runner &&
           runner->RunCreationCommand(_infoInUse, mode, VEKIKFLRunCommand::NoOptions, VEKIKFLRunCommand::Stacked);
}

void VEKKFLUINonConnex::ExtractAll()
{
    VEKRef<VEKBody> body;
    VEKFlushErrors([&] {
        VEKBody* found = nullptr;
        VEKPyvUtilitiesBody::GetBodyFromSpec(_result, found, VEKTopData());
        body = VEKShare(found);
    });
    if (!body || !VEKGuiBasicUtilitiesServices::GetCurrentKFLFactory())
        return;
    // Volumes come first, then surfaces, curves and points: pieces of dimension 2, 3 and 0 are
    // extracted as 3, 2, 0. Keep this order in mind, because Reroute uses the first new feature of
    // the selection as the replacement.
    for (int dimension = 3; dimension >= 0; --dimension)
        for (const VEKRef<VEKDomain>& piece : body->GetDomains())
            if (piece->GetDimension() == dimension)
                VEKFlushErrors([&] { ExtractPiece(*body, *piece); });
}

void VEKKFLUINonConnex::ExtractPiece(const VEKBody& body, const VEKDomain& piece)
{
    VEKMathPoint centre;
    // Only success matters: a piece whose centre cannot be computed gets no extract.
    if (FAILED(VEKPyvUtilitiesBody::GetCenterOfGravity(&piece, centre)))
        return;
    // One cell stands for the whole piece, taken at position 1 because the list counts from one.
    // Point continuity carries the extract over the rest.
    const VEKIFeaturize_var cell = VEKBRepDecodeCellInBody(piece.GetAllCells(piece.GetDimension())[1], &body);
    const VEKISpecObject_var support = cell ? cell->Featurize(KvoSelectingFeatureSupport | KvoPermanentBody) : nullptr;
    if (!support)
        return;
    const VEKISpecObject_var extract =
        VEKGuiBasicUtilitiesServices::GetCurrentKFLFactory()->CreateExtract(support, PointContinuity);
    if (!extract) {
        // The support was created only for this extract and would otherwise stay behind with no
        // user.
        VEKPyvUtilitiesServices::RemoveBRep(support);
        return;
    }

    VEKQuery<VEKIKFLExtractNamingAmbiguity>(extract.Get()); // The query starts its watch.
    if (const VEKIKFLProceduralView_var view = extract)
        view->InsertInProceduralView(nullptr, true);
    if (!extract->IsUpToDate())
        extract->Update();
    // Selecting the extract is what lets TakeNewFeatures find it.
    AddInCSO(extract);
}

// The reroute

void VEKKFLUINonConnex::Reroute()
{
    _returnAgent->InitializeAcquisition();
    const VEKListValVEKISpecObject_var newFeatures = TakeNewFeatures();
    if (VEKHSO* highlights = GetHSO())
        highlights->Empty();
    // Nothing was created, for instance because the stacked command was cancelled. The result then
    // keeps its users and its visibility.
    if (newFeatures.IsEmpty())
        return;

    // Lists count from one. However many features were created, all users go to this first one.
    const VEKISpecObject_var& replacement = newFeatures[1];
    // An extract takes the place of the result on screen, so the result is hidden. A near leaves
    // it shown.
    if (VEKIKFLExtractSolide_var(replacement))
        ChangeShowAttribute(_result, VEKNoShowAttr);
    for (const VEKISpecObject_var& feature : newFeatures)
        KeepUnlessContextual(feature);
    RerouteUsers(_result, replacement);
    // Must precede the assignment below: Cancel resets the properties of whatever the field then
    // holds, which would no longer be the old result.
    VEKRejExternalServices::ResetAllTemporaryVisProperties(_result);
    _result = replacement;
}

/// They stay selected, for the command that waits for them; the other features leave the selection.
VEKListValVEKISpecObject_var VEKKFLUINonConnex::TakeNewFeatures()
{
    VEKListValVEKISpecObject_var features;
    VEKCSO* selection = GetCSO();
    if (!selection)
        return features;
    for (const VEKRef<VEKBaseUnknown>& element : selection->GetElements()) {
        auto* path = VEKQuery<VEKPathElement>(element.Get());
        // Elements that are not paths are neither collected nor removed.
        if (!path)
            continue;
        // The result may be a near or an extract itself.
        const VEKISpecObject_var feature = path->Search<VEKISpecObject>();
        if (IsResolution(feature) && feature != _result)
            features.Append(feature);
        else
            selection->RemoveElement(path);
    }
    return features;
}

// Activation and end

VEKStatusChangeRC VEKKFLUINonConnex::Activate(VEKCommand* from, VEKNotification* notification)
{
    _earlierResolution = FindEarlierResolution();
    AddInCSO(_result);
    if (const auto* activation = VEKQuery<VEKStateActivateNotification>(notification))
        if (std::exchange(_awaitsReturn, false) && activation->GetType() == VEKStateActivateNotification::Resume)
            _returnAgent->Accept();
    MarkDatumModeUsed();
    return VEKKFLUIStackStateCommand::Activate(from, notification);
}

/// The current feature when it is a near or an extract, unless what follows it would come before the result.
VEKISpecObject_var VEKKFLUINonConnex::FindEarlierResolution() const
{
    const VEKISpecObject_var current = GetCurrentFeature();
    if (!IsResolution(current))
        return nullptr;
    const VEKIDescendants_var father = current->GetFather();
    // Suppose both share a father and the result is at position 5. A current feature at 3 is
    // refused, since a feature inserted after it would land before the result it depends on. One
    // at 7 is kept.
    const bool precedesResult = _result && father && father == _result->GetFather() &&
                                VEKPyvUtilitiesServices::IsFeatureInShapeBody(current) == 1 &&
                                father->GetPosition(_result) > father->GetPosition(current);
    return precedesResult ? nullptr : current;
}

VEKBoolean VEKKFLUINonConnex::CancelAction(void*)
{
    // Besides the result, the selection holds what the user picked while the panel was up, which no field of this
    // command takes: the command that waited under the one resolved would take it for a result made for it. What was
    // selected before this one began stays for that command: the new features of an earlier resolution of the chain,
    // and the other results that a feature command handed on.
    VEKCSO* selection = GetCSO();
    if (!selection)
        return VEKTrue;
    bool removed = false;
    for (const VEKRef<VEKBaseUnknown>& element : selection->GetElements())
        if (!_selectionAtStart || !_selectionAtStart->IsMember(element.Get()))
            removed = selection->RemoveElement(element.Get(), 0) || removed;
    // The loop removes silently, and this call announces its own removal. If it finds nothing to
    // remove but the loop did, the change is dispatched once here.
    if (!selection->RemoveElement(PathInEditor(_result).Get(), 1) && removed)
        selection->DispatchChange();
    return VEKTrue;
}

void VEKKFLUINonConnex::EnterStage(Stage stage)
{
    // If the result was removed while this command waited for its turn, there is nothing left to
    // ask about.
    if (IsTurn(stage) && _result && _result->IsRemoved()) {
        // One that never started does not run its Cancel, which would give the shared information object its mode
        // back.
        if (_infoInUse)
            _infoInUse->SetInsertAfterCurrentFeatMode(0);
        EndAtItsTurn(stage);
        return;
    }
    // Taken before the base handles the stage, so that CancelAction can tell earlier elements from
    // those picked during this command.
    if (stage == Stage::AboutToStart)
        KeepSelectionAtStart();
    VEKKFLUIStackStateCommand::EnterStage(stage);
}

void VEKKFLUINonConnex::KeepSelectionAtStart()
{
    _selectionAtStart = SnapshotOf(GetCSO());
}

VEKStatusChangeRC VEKKFLUINonConnex::Cancel(VEKCommand* from, VEKNotification* notification)
{
    // The field is emptied in the same step, so later code sees that there is no result any more.
    VEKRejExternalServices::ResetAllTemporaryVisProperties(std::exchange(_result, nullptr));
    // The information object may be shared with other commands, which must not inherit the
    // insertion mode.
    if (_infoInUse)
        _infoInUse->SetInsertAfterCurrentFeatMode(0);
    if (VEKKFLUINonConnexPanel* panel = std::exchange(_panel, nullptr))
        panel->RequestDelayedDestruction();
    _extractsAndNearsAgent = nullptr;
    _pointingFeaturesAgent = nullptr;
    _returnAgent = nullptr;
    return VEKKFLUIStackStateCommand::Cancel(from, notification);
}
