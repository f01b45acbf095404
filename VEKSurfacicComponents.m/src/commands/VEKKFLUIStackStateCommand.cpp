// The life of a stack state command: start, suspension, resumption and end.

#include <quorlith/commands/VEKKFLUIStackStateCommand.h>

#include "CurrentWarningManager.h"
#include "FeatureQueries.h"
#include "GeometryFilter.h"
#include "StackedResults.h"

#include <commands/VEKStateActivateNotification.h>
#include <commands/VEKUndoEngine.h>
#include <foundation/VEKMsgCatalog.h>
#include <foundation/VEKScopeExit.h>
#include <interaction/VEKPathElementAgent.h>
#include <model/VEKIDescendants.h>
#include <model/VEKISpecScan.h>
#include <quorlith/commands/VEKGuiCommandStack.h>
#include <quorlith/commands/VEKGuiUpdateWarningPanel.h>
#include <quorlith/commands/VEKKFLUIStateCmdInfo.h>
#include <quorlith/menus/VEKGuiCommandStackNotification.h>
#include <quorlith/widgets/VEKGuiCommandStackFrame.h>
#include <quorlith/workbench/VEKIKFLRunCommand.h>
#include <scene/VEKCSO.h>
#include <scene/VEKHSO.h>
#include <shape/VEKEghBasicHandle.h>
#include <shape/VEKGeometricTypes.h>
#include <shape/VEKIAnalysisSelection.h>
#include <shape/VEKIApplyTvrParmToMultiple.h>
#include <shape/VEKIKvo3DBehavior.h>
#include <shape/VEKIKvoBRep.h>
#include <shape/VEKIMechanicalTool.h>
#include <shape/VEKIWydDynAnalysisRootNode.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shell/VEKFrmEditor.h>
#include <shell/VEKIProgressTask.h>
#include <shell/VEKIUIActivate.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string_view>

VEK_IMPLEMENT_COMPONENT(VEKKFLUIStackStateCommand, VEKStateCommand);
VEK_REGISTER_TIE(VEKIProgressTask, VEKKFLUIStackStateCommand);
VEK_REGISTER_TIE(VEKIApplyTvrParmToMultiple, VEKKFLUIStackStateCommand);

int VEKKFLUIStackStateCommand::UpdateErrorMS = 0;

namespace {

constexpr int receivedValueUndoFlags = 8;

/// The commands whose line shows a text of their own in place of their class name.
struct LineTitle
{
    std::string_view className;
    const char* catalog;
    const char* key;
};

constexpr LineTitle lineTitles[] = {
    {"VEKSurfacic2DModeSV", "VEKSurfacicCheckHeader", "2DModeName"},
    {"VEKSurfacic2DModeLL", "VEKSurfacicCheckHeader", "2DModeName"},
    {"VEKSurfacic2DModeLLNP", "VEKSurfacicCheckHeader", "2DModeName"},
    {"VEKSurfacic2DModeNP", "VEKSurfacicCheckHeader", "2DModeName"},
    {"VEKSurfacic2DModeNV", "VEKSurfacicCheckHeader", "2DModeName"},
    {"VEKKFLUIMultiple", "VEKKFLUIMultiplePanel", "Title"},
    {"VEKKFLUIMultiplePlane", "VEKKFLUIMultiplePlanePanel", "Title"},
    {VEKKFLUIStackStateCommand::NonConnexClassName, "VEKKFLUINonConnexPanel", "RunningCommandTitle"},
};

/// The start-ups that may lie outside the shape-design catalog, and those that name their line better than the plain
/// point that they make.
constexpr std::string_view startUpsOfAnyCatalog[] = {"KFLSweepVarSketch", "KFLSketchStacked", "KFLGoToProfileDef",
                                                     "KFLMultiplePoint"};
constexpr std::string_view startUpsShownAlways[] = {"KFLMidpoint", "KFLEndpoint"};

bool IsAmong(const VEKUnicodeString& name, std::span<const std::string_view> names)
{
    return std::ranges::find(names, name.Str()) != names.end();
}

VEKUnicodeString LineNameOf(const VEKUnicodeString& className)
{
    const auto* title = std::ranges::find(lineTitles, className.Str(), &LineTitle::className);
    return title == std::end(lineTitles) ? className : VEKMsgCatalog::BuildMessage(title->catalog, title->key);
}

/// The command's feature, or the start-up that stands for it.
VEKISpecObject_var LineFeatureOf(const VEKUnicodeString& name, VEKISpecObject_var feature)
{
    if (IsAmong(name, startUpsShownAlways) || (!feature && IsAmong(name, startUpsOfAnyCatalog)))
        return GetVEKIKFLRunCommandInterface(name, nullptr, {});
    if (!feature && !name.IsEmpty())
        GetVEKIKFLRunCommandInterface(name.CStr(), feature, nullptr);
    return feature;
}

bool IsShapeGeometry(const VEKISpecObject_var& feature)
{
    const VEKIKvo3DBehavior_var behavior = feature;
    return behavior && SUCCEEDED(behavior->IsAShape()) && feature->IsSubTypeOf("KFLGeom");
}

template <class Visit>
void ForEachField(VEKDialog* container, const Visit& visit)
{
    for (int number = 0; container && number < container->GetChildCount(); ++number) {
        VEKDialog* child = container->GetChildFromChildNumber(number);
        if (auto* field = VEKQuery<VEKGuiCommandStackFrame>(child))
            visit(*field);
        else
            ForEachField(child, visit);
    }
}

void UpdateDynamicAnalyses(const VEKIDescendants_var& part)
{
    VEKListValVEKISpecObject_var roots;
    if (part)
        part->GetAllChildren(VEKIWydDynAnalysisRootNode::ClassName(), roots);
    if (roots.IsEmpty())
        return;
    const VEKIWydDynAnalysisRootNode_var root = roots[1];
    for (const VEKIWydDynAnalysis_var& analysis : root->GetAnalyses())
        root->UpdateAnalysis(analysis);
}

/// The sub-elements that the feature or one of its members takes, and whose owner was removed.
VEKListValVEKISpecObject_var OrphansTakenBy(const VEKISpecObject_var& feature)
{
    VEKListValVEKISpecObject_var orphans;
    const VEKIContainer_var container = FeatureQueries::IsAlive(feature) ? feature->GetFeatContainer() : nullptr;
    if (!container)
        return orphans;
    VEKListValVEKISpecObject_var takers = FeatureQueries::MembersOf(feature);
    if (!takers.Contains(feature))
        takers.Append(feature);
    VEKListValVEKISpecObject_var members;
    container->ListMembers(VEKUnicodeString(), members);
    for (const VEKISpecObject_var& member : members) {
        const VEKIKvoBRep_var subElement = member;
        const VEKISpecScan_var scan = subElement && !subElement->GetSupport() ? member : nullptr;
        if (scan && FeatureQueries::IsAlive(member) &&
            std::ranges::any_of(scan->GetPointingFeatures(),
                                [&takers](const VEKISpecObject_var& user) { return takers.Contains(user); }))
            orphans.Append(member);
    }
    return orphans;
}

} // namespace

VEKKFLUIStackStateCommand::VEKKFLUIStackStateCommand(const VEKString& name, std::uint64_t behavior, VEKCommandMode mode,
                                                     int featureMode, const VEKPathElement* workingPath,
                                                     const VEKPathElement* activeObjectPath, VEKKFLUIStateCmdInfo* info)
    : VEKZEBUIPanelStateCmd(name, behavior, mode, featureMode, workingPath, activeObjectPath), _info(info)
{}

VEKKFLUIStackStateCommand::~VEKKFLUIStackStateCommand()
{
    CloseWarningDialog();
    if (IsStartedOnTheFly() && _purgeUndoAtDestruction)
        PurgeOwnUndoRequests();
}

VEKStatusChangeRC VEKKFLUIStackStateCommand::Activate(VEKCommand* from, VEKNotification* notification)
{
    const VEKISpecObject_var feature = GiveMyFeature();
    const VEKRef<VEKGuiCommandStack> stack = GetStack();
    if (const auto* activation = VEKQuery<VEKStateActivateNotification>(notification)) {
        if (activation->GetType() == VEKStateActivateNotification::Resume)
            Resume(*stack, feature);
        else
            Start(*stack, feature, activation->GetType() == VEKStateActivateNotification::Begin);
    }
    if (const VEKIKFLWarningDiagnosisMng_var warnings = FindCurrentWarningManager())
        warnings->StartCollecting();
    return VEKCommand::Activate(from, notification);
}

VEKStatusChangeRC VEKKFLUIStackStateCommand::Desactivate(VEKCommand* from, VEKNotification* notification)
{
    GetStack()->Increase(GetCurrentState(), GiveMyFeature());
    if (const VEKIKFLWarningDiagnosisMng_var warnings = FindCurrentWarningManager())
        warnings->StopCollecting();
    SetManipulatorsActive(false);
    Hide3DLabels(GiveMyDialogPanel());
    DesactivateCommand();
    return VEKCommand::Desactivate(from, notification);
}

VEKStatusChangeRC VEKKFLUIStackStateCommand::Cancel(VEKCommand* from, VEKNotification* notification)
{
    RemoveAnalyseNotificationCB(nullptr, VEKGuiCommandStackNotification::ClassName());
    const VEKRef<VEKGuiCommandStack> stack = GetStack();
    stack->Decrease(GetBehavior());
    TakeBackFeatureId(*stack);

    if (const VEKIKFLWarningDiagnosisMng_var warnings = FindCurrentWarningManager()) {
        warnings->StopCollecting();
        warnings->ClearDiagnoses();
    }
    if (_warningPanel)
        _warningPanel->SetCallerCommand(nullptr);
    if (IsStartedOnTheFly())
        TakeOffHighlights();
    // A command may end without coming back, as one that waits for the pieces of its result to be resolved does when
    // a command of another kind replaces the chain. Its feature stays, and forgets what went while it ran.
    for (const VEKISpecObject_var& orphan : OrphansSinceStart(GiveMyFeature()))
        VEKPyvUtilitiesServices::Remove(orphan);
    if (IsStartedByHeader()) {
        EndAnalyses();
        VEKGuiBasicUtilitiesServices::SetWorkingPath(nullptr);
    }
    return VEKZEBUIPanelStateCmd::Cancel(from, notification);
}

VEKBoolean VEKKFLUIStackStateCommand::CancelAction(void* data)
{
    if (!_isStranded)
        return VEKZEBUIPanelStateCmd::CancelAction(data);
    // Taking the part back would bring back what the user removed. What a stacked command left for this one is for
    // nobody now.
    if (VEKCSO* selection = GetCSO())
        selection->Empty();
    return VEKTrue;
}

void VEKKFLUIStackStateCommand::EnterStage(Stage stage)
{
    if (!IsTurn(stage) || !HasLostItsFeature()) {
        // Before the graph is built and an edition set up, which may highlight what the command works on. Every end
        // that runs Cancel comes by here, also one whose activation never reaches Start.
        if (stage == Stage::AboutToStart) {
            _orphansAtStart = OrphansTakenBy(GiveMyFeature());
            if (IsStartedOnTheFly())
                KeepHighlightsFound();
        }
        VEKZEBUIPanelStateCmd::EnterStage(stage);
        return;
    }
    EndAtItsTurn(stage);
}

void VEKKFLUIStackStateCommand::EndAtItsTurn(Stage stage)
{
    // Ended here, it is never activated: a command that had not started has nothing to undo, and one that had runs
    // its Cancel. The object that was active before it stacked a command, and the state that it left on the stack, come
    // back as at a resumption.
    _isStranded = true;
    if (stage == Stage::AboutToResume) {
        RestoreInitialWorkbench();
        _savedActivePath = nullptr;
        GetStack()->DecreaseState();
    } else if (IsStartedOnTheFly()) {
        // Its start would have switched the geometry filter back on, and its end forgotten that it was on.
        GetStack()->GiveBackGeometricFilter();
    }
    RequestStatusChange(VEKCommandMsgCancel);
}

bool VEKKFLUIStackStateCommand::HasLostItsFeature()
{
    const VEKISpecObject_var feature = GiveMyFeature();
    return feature && feature->IsRemoved();
}

void VEKKFLUIStackStateCommand::StartCommandDyn(VEKCommand*, VEKNotification* notification, void*)
{
    VEKGuiCommandStack* stack = VEKGuiCommandStack::Instance(nullptr, nullptr);
    if (VEKCheckHeader* filter = FindGeometryFilter()) {
        stack->GeometricFilterWasOn(filter->IsChecked());
        if (filter->IsChecked())
            filter->SetCheck(0, VEKCheckHeader::Notifying);
    }

    const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    _savedActivePath = editor ? editor->GetUIActiveObject().GetSubPath(VEKIUIActivate::ClassName()) : nullptr;
    if (FAILED(ChangeCurrentWorkbench()))
        _savedActivePath = nullptr;
    SendNotification(stack, notification);
}

void VEKKFLUIStackStateCommand::RestoreInitialWorkbench()
{
    if (VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor(); editor && _savedActivePath)
        editor->SetUIActiveObject(_savedActivePath.Get(), true);
}

void VEKKFLUIStackStateCommand::Hide3DLabels(VEKDialog* container)
{
    ForEachField(container, [](VEKGuiCommandStackFrame& field) { field.HideAll3DLabel(); });
}

void VEKKFLUIStackStateCommand::Refresh3DLabels(VEKDialog* container)
{
    ForEachField(container, [](VEKGuiCommandStackFrame& field) {
        field.Refresh3DLabel();
        field.ShowAll3DLabel();
    });
}

void VEKKFLUIStackStateCommand::SetStackPanelAvailability(const VEKBoolean& available)
{
    GetStack()->SetStackPanelAvailability(available);
}

void VEKKFLUIStackStateCommand::StoreUndoFromStackedCommands(const VEKBoolean& store)
{
    GetStack()->SetStoreStackUndoMode(store);
}

void VEKKFLUIStackStateCommand::GiveCreationStack(VEKListValVEKISpecObject_var& oFeatures, VEKGuiCommandStack* stack)
{
    if (stack)
        stack->GetFeaturesStack(oFeatures);
}

void VEKKFLUIStackStateCommand::GiveFullStack(VEKListValVEKISpecObject_var& oFeatures, VEKGuiCommandStack* stack)
{
    GiveCreationStack(oFeatures, stack);
    if (!stack || oFeatures.IsEmpty())
        return;
    for (VEKISpecObject_var father = oFeatures[1]->GetFather();
         father && !VEKIMechanicalTool_var(father) && !VEKIKFLTool_var(father); father = father->GetFather())
        oFeatures.InsertAt(1, father);
}

VEKRef<VEKGuiCommandStack> VEKKFLUIStackStateCommand::GetStack()
{
    return VEKShare(VEKGuiCommandStack::Instance(this, _info));
}

void VEKKFLUIStackStateCommand::Start(VEKGuiCommandStack& stack, VEKISpecObject_var feature, bool firstTime)
{
    if (firstTime && _info && IsStartedByHeader())
        stack.StoreFeatureId(_info->GetFeatureId());
    // A feature made with the graph or at this activation may take some already.
    if (firstTime)
        for (const VEKISpecObject_var& orphan : OrphansTakenBy(feature))
            if (!_orphansAtStart.Contains(orphan))
                _orphansAtStart.Append(orphan);

    const VEKUnicodeString name = LineNameOf(GiveMyClassName());
    feature = LineFeatureOf(name, feature);
    AddAnalyseNotificationCB(nullptr, VEKGuiCommandStackNotification::ClassName(),
                             &VEKKFLUIStackStateCommand::StartCommandDyn);
    stack.Increase(feature, IsStartedByHeader(), name.CStr(), GiveMyClassIconName(), GetBehavior());

    if (const VEKIAnalysisSelection_var analyses = VEKGuiBasicUtilitiesServices::GetCurrentContainer())
        analyses->AddAnalysedObject(feature);
    if (firstTime && IsStartedOnTheFly())
        stack.AppendContextualFeatures(feature);
}

void VEKKFLUIStackStateCommand::Resume(VEKGuiCommandStack& stack, const VEKISpecObject_var& feature)
{
    RestoreInitialWorkbench();
    _savedActivePath = nullptr;

    TakeBackFeatureId(stack);
    stack.DecreaseState();
    TakeOffRemovedHighlights(feature);

    if (VEKCSO* currentSet = GetCSO(); currentSet && GetCurrentState()) {
        OfferResultsToWaitingAgents(*currentSet, stack, feature);
        currentSet->DispatchChange();
    }

    if (std::exchange(UpdateErrorMS, 0) == 0)
        ActivateCommand();
    SetManipulatorsActive(true);
    Refresh3DLabels(VEKQuery<VEKDlgDialog>(GiveMyDialogPanel()));
}

/// The stacked commands share the information object, and each wrote its own identifier there.
void VEKKFLUIStackStateCommand::TakeBackFeatureId(const VEKGuiCommandStack& stack)
{
    if (_info && IsStartedByHeader())
        _info->SetFeatureId(stack.GetFeatureId());
}

void VEKKFLUIStackStateCommand::OfferResultsToWaitingAgents(VEKCSO& currentSet, const VEKGuiCommandStack& stack,
                                                            const VEKISpecObject_var& feature)
{
    StackedResults results(currentSet);
    if (results.IsEmpty())
        return;

    const VEKDialogState& state = *GetCurrentState();
    bool someAgentWaits = false;
    for (int position = 1; position <= state.GetDialogAgentSize(); ++position) {
        auto* agent = VEKQuery<VEKPathElementAgent>(state.GetDialogAgent(position));
        someAgentWaits = someAgentWaits || agent;
        if (!agent || !TryResults(results, *agent, feature))
            continue;

        VEKBoolean storeUndo = VEKTrue;
        stack.GetStoreStackUndoMode(storeUndo);
        if (storeUndo)
            AddLocalUndo(VEKMake<VEKCommandGlobalUndo>().Get(), receivedValueUndoFlags);
        if (results.HandTo(*agent, GetHSO()))
            break;
    }
    if (someAgentWaits)
        results.DismissRest();
}

/// While a shape feature is edited, the agent is to judge the results from that feature's place in its body.
bool VEKKFLUIStackStateCommand::TryResults(StackedResults& results, VEKPathElementAgent& agent,
                                           const VEKISpecObject_var& feature)
{
    if (_info || !IsShapeGeometry(feature) || GetCurrentFeature() == feature)
        return results.TryOn(agent);

    const VEKScopeExit restore([this, former = GetCurrentFeature()] { SetCurrentFeature(former); });
    SetCurrentFeature(feature);
    return results.TryOn(agent);
}

void VEKKFLUIStackStateCommand::KeepHighlightsFound()
{
    _highlightsFound = SnapshotOf(GetHSO());
}

/// The highlights of a command made on the fly are nothing to the command that resumes.
void VEKKFLUIStackStateCommand::TakeOffHighlights()
{
    VEKHSO* highlighted = GetHSO();
    const VEKRef<VEKSO> found = std::exchange(_highlightsFound, nullptr);
    if (!highlighted || !found)
        return;
    bool removed = false;
    for (const VEKRef<VEKBaseUnknown>& element : highlighted->GetElements())
        if (!found->IsMember(element.Get())) {
            highlighted->RemoveElements(element.Get());
            removed = true;
        }
    if (removed)
        highlighted->EndRemoveElements();
}

/// What was removed while the command waited is not to be seen highlighted when it comes back. A sub-element of a
/// feature removed while the command ran is removed in turn, so that the features using it forget it as they forget
/// any removed input: one that its fields still highlight, and one that its feature takes, which no field may
/// highlight (a list highlights its current line only, and a command that waits to end highlights nothing). One that
/// was already cut off when the command began stays, highlighted or not, as at Cancel.
void VEKKFLUIStackStateCommand::TakeOffRemovedHighlights(const VEKISpecObject_var& feature)
{
    VEKHSO* highlighted = GetHSO();
    const auto pathOf = [](const VEKRef<VEKBaseUnknown>& element) { return VEKQuery<VEKPathElement>(element.Get()); };
    VEKListValVEKISpecObject_var orphans = OrphansSinceStart(feature);
    const std::vector<VEKRef<VEKBaseUnknown>> elements =
        highlighted ? highlighted->GetElements() : std::vector<VEKRef<VEKBaseUnknown>>();
    const auto isNewOrphan = [this, &orphans](const VEKISpecObject_var& leaf) {
        return FeatureQueries::IsAlive(leaf) && VEKIKvoBRep_var(leaf) && !orphans.Contains(leaf) &&
               !_orphansAtStart.Contains(leaf);
    };
    for (const VEKRef<VEKBaseUnknown>& element : elements)
        if (const VEKPathElement* path = pathOf(element); path && FeatureQueries::IsGone(*path))
            if (const VEKISpecObject_var leaf = path->GetLeaf(); isNewOrphan(leaf))
                orphans.Append(leaf);
    // The path to a sub-element may pass by its owner or not; once it is removed, it leads nowhere either way.
    for (const VEKISpecObject_var& orphan : orphans)
        VEKPyvUtilitiesServices::Remove(orphan);
    if (!highlighted)
        return;
    bool removed = false;
    for (const VEKRef<VEKBaseUnknown>& element : highlighted->GetElements())
        if (const VEKPathElement* path = pathOf(element); path && FeatureQueries::IsGone(*path)) {
            highlighted->RemoveElements(element.Get());
            removed = true;
        }
    if (removed)
        highlighted->EndRemoveElements();
}

VEKListValVEKISpecObject_var VEKKFLUIStackStateCommand::OrphansSinceStart(const VEKISpecObject_var& feature) const
{
    VEKListValVEKISpecObject_var orphans = OrphansTakenBy(feature);
    for (const VEKISpecObject_var& orphan : _orphansAtStart)
        orphans.RemoveValue(orphan);
    return orphans;
}

void VEKKFLUIStackStateCommand::SetManipulatorsActive(bool active)
{
    const std::unique_ptr<VEKListPtrVEKEghBasicHandle> handles(GiveMyManipulators());
    if (!handles)
        return;
    for (VEKEghBasicHandle* handle : *handles)
        if (handle)
            handle->SetActivity(active, true);
}

void VEKKFLUIStackStateCommand::EndAnalyses()
{
    UpdateDynamicAnalyses(VEKGuiBasicUtilitiesServices::GetCurrentPart());
    if (const VEKIAnalysisSelection_var analyses = VEKGuiBasicUtilitiesServices::GetCurrentContainer())
        analyses->RemoveAnalysedObject(GiveMyFeature());
}

/// Removes the requests that were made since this command began.
void VEKKFLUIStackStateCommand::PurgeOwnUndoRequests()
{
    VEKUndoEngine* engine = GetEditor() ? GetEditor()->GetNoEngine() : nullptr;
    if (!engine)
        return;
    for (int number = engine->GetUndoNumber(engine->GetLastUndoRequest()); number >= 0; --number) {
        if (engine->GetUndoRequest(number)->IsAKindOf(VEKFirstStateUndoRequest::ClassName()))
            return;
        engine->RemoveUndo(number);
    }
}
