// The life of a feature command: its modes, the preparation of an edition, and its end.

#include <quorlith/commands/VEKSurfacicUIStateCommand.h>

#include "FeatureQueries.h"

#include <commands/VEKStateActivateNotification.h>
#include <foundation/VEKDictionary.h>
#include <foundation/VEKError.h>
#include <model/VEKIDescendants.h>
#include <model/VEKISpecAttrAccess.h>
#include <quorlith/commands/VEKKFLUIStateCmdInfo.h>
#include <quorlith/commands/VEKSurfacicConnexityManager.h>
#include <quorlith/commands/VEKSurfacicUIDisplayer.h>
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>
#include <scene/VEKCSO.h>
#include <shape/VEKGeometricTypes.h>
#include <shape/VEKIHykColorOnNodeServices.h>
#include <shape/VEKIInputDescriptionPro.h>
#include <shape/VEKIKFLFeatureType.h>
#include <shape/VEKIKFLMultiSel.h>
#include <shape/VEKIKvo3DBehavior.h>
#include <shape/VEKIPrtPart.h>
#include <shape/VEKIVop3DShapeGPAndVisuBehaviors.h>
#include <shape/VEKIZEBNotifier.h>
#include <shape/VEKKFLSettings.h>
#include <shape/VEKMecModServices.h>
#include <shape/VEKPyvInputDescriptionSwitch.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shape/VEKRejExternalServices.h>
#include <shape/VEKRejShapeBodyServices.h>
#include <shape/VEKRejVisuTree.h>
#include <shape/VEKShapeTypes.h>
#include <shape/VEKYekEnvValueManager.h>
#include <shape/VEKYekRemoveUnusedCtxFeatsSwitch.h>
#include <shell/VEKCommandHeader.h>
#include <shell/VEKFrmEditor.h>
#include <topology/VEKTopData.h>

#include <array>

VEK_IMPLEMENT_COMPONENT(VEKSurfacicUIStateCommand, VEKKFLUIStackStateCommand);

using namespace FeatureQueries;

namespace {

constexpr const char* LoftType = "KFLLoft";

/// The shape features that stay current while they are edited; any other gives its place to the one before it.
constexpr std::array TypesEditedInPlace{LoftType, "KFLToolPath", "KFLDisconnect"};

VEKCommandHeader* DatumModeHeader()
{
    return VEKCommandHeader::GetHeaderFromList("VEKTorvaneDatumMode", VEKCommandHeader::AllWorkbenches);
}

void SetKeepOptionAvailable(bool available)
{
    VEKKFLSettings* settings = VEKKFLSettings::GetKFLSettings();
    if (settings && available)
        settings->KeepNoKeepAvailable();
    else if (settings)
        settings->KeepNoKeepUnavailable();
}

/// Datum mode and the keep option apply to new features only.
void SetCreationModesAvailable(bool available)
{
    VEKCommandHeader* header = DatumModeHeader();
    if (!header)
        return;
    if (available)
        header->BecomeAvailable();
    else
        header->BecomeUnavailable();
    SetKeepOptionAvailable(available);
}

// The value 0 switches the management on; any other value turns both the opening and the closing
// calls into no-ops.
bool ManagesShapeBodies()
{
    return VEKYekEnvValueManager::WBQ_PERFO_MANAGE_OBJECT_IN_SHAPEBODY() == 0;
}

bool IsResumption(const VEKNotification* notification)
{
    const auto* activation = VEKQuery<VEKStateActivateNotification>(notification);
    return activation && activation->GetType() == VEKStateActivateNotification::Resume;
}

void NotifyStatus(const VEKISpecObject_var& feature)
{
    // A null feature, one without a notifier and one that is no longer alive are passed over, so
    // the ending of a command can call this without checking first.
    if (const VEKIZEBNotifier_var notifier = feature; notifier && IsAlive(feature))
        notifier->NotifyStatus(WithChildren);
}

void NotifyMainInput(const VEKIZEBNotifier_var& feature, const VEKISpecObject_var& mainInput)
{
    if (feature)
        feature->NotifyMainInput(mainInput, mainInput);
}

// Null for a feature that does not modify its inputs, which lets callers use the result as the
// test for whether there is anything to notify.
VEKISpecObject_var ModifiedMainInputOf(const VEKISpecObject_var& feature)
{
    return Modifies(feature) ? MainInputOf(feature) : nullptr;
}

/// A multi-selection of one element is described by that element.
VEKISpecObject_var DescribingFeature(const VEKISpecObject_var& feature)
{
    const VEKIKFLMultiSel_var multiSelection = feature;
    const VEKIDescendants_var descendants = feature;
    if (multiSelection && multiSelection->GetNumberOfElements() == 1 && descendants)
        return descendants->GetChildAtPosition(1);
    return feature;
}

void InheritColors(const VEKIVop3DShapeGPAndVisuBehaviors_var& part, const VEKISpecObject_var& feature)
{
    // Starting from ColorOnFeature means that a null part inherits no colors, since only
    // ColorOnNode goes past the test below.
    int mode = VEKIVop3DShapeGPAndVisuBehaviors::ColorOnFeature;
    if (part)
        part->GetColorMode(mode);
    if (mode != VEKIVop3DShapeGPAndVisuBehaviors::ColorOnNode)
        return;
    if (const auto services =
            VEKInstantiateComponent<VEKIHykColorOnNodeServices>(VEKIHykColorOnNodeServices::Component))
        services->InheritColors(feature, VEKTrue);
}

} // namespace

VEKSurfacicUIStateCommand::VEKSurfacicUIStateCommand(const VEKString& name, std::uint64_t behavior, VEKCommandMode mode,
                                                     int option, const VEKPathElement* workingPath,
                                                     const VEKPathElement* activeObjectPath, VEKKFLUIStateCmdInfo* info)
    : VEKKFLUIStackStateCommand(name, behavior, mode, option, workingPath, activeObjectPath, info)
{
    Initialize();
}

VEKSurfacicUIStateCommand::~VEKSurfacicUIStateCommand() = default;

// Brings every field used here to the state of a command that has not been activated yet. Input
// descriptions start suspended and become effective again in Cancel.
void VEKSurfacicUIStateCommand::Initialize()
{
    _sources.reset();
    _datums.reset();
    _editsADatum = false;
    _waitsForConnexity = false;
    SetModeOfInputDescription(VEKPyvInputDescriptionSwitch::Suspended);
    _firstMemberKeepMode = VEKIKFLFeatureType::HideInputs;
    _topData = std::make_unique<VEKTopData>();

    VEKISpecObject_var part = GetPart();
    // When the command knows no part, the one found along the working path is used instead; with
    // neither, _updatesWholePart stays false.
    if (VEKPathElement* workingPath = VEKGuiBasicUtilitiesServices::GetWorkingPath(); !part && workingPath)
        part = workingPath->Search<VEKIPrtPart>();
    _updatesWholePart = part && VEKPyvUtilitiesServices::IsUpToDate(part);

    _isFirstActivation = true;
    _nonConnexLaunched = VEKFalse;
    _waitingAgent = nullptr;
    _repeats = false;
    _wasInDatumModeAtOK = false;
    _connexityManager = nullptr;
}

// Modes

int VEKSurfacicUIStateCommand::IsEditModeOn()
{
    // Only a creation carries a command info, so its absence is what marks an edition. It follows
    // that IsInDatumMode is false throughout an edition.
    return GetCommandInfo() == nullptr;
}

bool VEKSurfacicUIStateCommand::IsStacked() const
{
    return GetStartMode() == VEKCommandModeStacked;
}

bool VEKSurfacicUIStateCommand::IsInDatumMode() const
{
    return GetCommandInfo() && GetCommandInfo()->IsDatumModeOn();
}

// The answer comes from three places: a stacked command says no at once, a creation asks its
// command info, where sheet metal counts as well, and an edition asks the behavior of the feature
// itself.
int VEKSurfacicUIStateCommand::IsShapeFeatureModeOn()
{
    if (IsStacked())
        return 0;
    if (const VEKKFLUIStateCmdInfo* info = GetCommandInfo())
        return info->IsShapeFeatureModeOn() == VEKKFLUIStateCmdInfo::ShapeFeature || IsSheetMetalFeatureModeOn();
    const VEKIKvo3DBehavior_var behavior = GiveMyFeature();
    return behavior && SUCCEEDED(behavior->IsAShape());
}

int VEKSurfacicUIStateCommand::IsSheetMetalFeatureModeOn()
{
    const VEKKFLUIStateCmdInfo* info = GetCommandInfo();
    return !IsStacked() && info && info->IsShapeFeatureModeOn() == VEKKFLUIStateCmdInfo::SheetMetalFeature;
}

int VEKSurfacicUIStateCommand::LockFeatureTypeInOGS()
{
    return IsEditModeOn() && IsFeatureInShapeBody();
}

// Gives the environment value, except for a loft in shape feature mode, where a nonzero value is
// turned into 0. With a value of 1, such a loft gets 0 and other features still get 1.
short VEKSurfacicUIStateCommand::WBQ_NO_SWITCH_INPUTDESC()
{
    const short noSwitch = VEKYekEnvValueManager::WBQ_NO_SWITCH_INPUTDESC();
    return noSwitch && IsShapeFeatureModeOn() && IsOfType(GiveMyFeature(), LoftType) ? 0 : noSwitch;
}

// True while a feature that is not a shape feature is edited. Activate takes the creation modes
// away on this answer and Cancel gives them back on the same answer, so both must keep using one
// test.
bool VEKSurfacicUIStateCommand::LocksCreationModes()
{
    return IsEditModeOn() && !IsShapeFeatureModeOn();
}

const char* VEKSurfacicUIStateCommand::GetResourceFilename(int index) const
{
    // Index 0 is the class's own resource and the rest are shifted by one, so index 1 asks the
    // base for its index 0.
    return index <= 0 ? ClassName() : VEKZEBUIPanelStateCmd::GetResourceFilename(index - 1);
}

const char* VEKSurfacicUIStateCommand::GetResourceClass(int index) const
{
    return index <= 0 ? ClassName() : VEKZEBUIPanelStateCmd::GetResourceClass(index - 1);
}

int VEKSurfacicUIStateCommand::IsOtherResourceFile(int index) const
{
    return index <= 1 ? 0 : VEKDialogAgent::IsOtherResourceFile(index - 2);
}

// A multi-selection is opened up into its elements, so callers that loop over the result reach the
// members and not the grouping feature.
VEKListValVEKISpecObject_var VEKSurfacicUIStateCommand::GiveMyFeatures()
{
    const VEKIKFLMultiSel_var multiSelection = GiveMyFeature();
    return multiSelection ? multiSelection->GetElements() : VEKKFLUIStackStateCommand::GiveMyFeatures();
}

// Activation

VEKStatusChangeRC VEKSurfacicUIStateCommand::Activate(VEKCommand* from, VEKNotification* notification)
{
    // Cancel switches this off again; the two calls have to stay paired.
    VEKYekRemoveUnusedCtxFeatsSwitch::SwitchOn();
    if (_waitingAgent)
        _waitingAgent->Accept();
    if (LocksCreationModes())
        SetCreationModesAvailable(false);
    // Taken on the first activation that finds a current feature, and before PrepareEdition may
    // move it. Later activations must not overwrite it, because RestoreCurrentFeature returns to
    // it at the end.
    if (!_currentAtStart)
        _currentAtStart = GetCurrentFeature();

    const VEKISpecObject_var feature = GiveMyFeature();
    SetCurrentEditedFeature(feature);
    OpenInShapeBody(feature);
    // The preparation runs once. Coming back from a stacked command activates again, and would
    // otherwise show the inputs and record them a second time.
    if (feature && IsEditModeOn() && _isFirstActivation)
        PrepareEdition(feature);
    // Comes after the preparation, and only for a resume notification, since it relies on what
    // Desactivate stored.
    if (IsResumption(notification))
        ResumeAfterStackedCommand();

    _isFirstActivation = false;
    return VEKKFLUIStackStateCommand::Activate(from, notification);
}

void VEKSurfacicUIStateCommand::OpenInShapeBody(const VEKISpecObject_var& feature)
{
    if (!ManagesShapeBodies() || !IsFeatureInShapeBody(feature))
        return;
    VEKFlushErrors([&] {
        Features modifiers;
        VEKMecModServices::GetInverseModified(modifiers, feature);
        // A feature that others already modify is not opened; the call is made only when the list
        // of its modifiers is empty.
        if (modifiers.IsEmpty())
            VEKRejShapeBodyServices::ManageObjectInShapeBody(feature.GetImpl(),
                                                             IsEditModeOn() ? VEKRejShapeBodyServices::EditionBegins
                                                                            : VEKRejShapeBodyServices::CreationBegins);
    });
}

// Counterpart of OpenInShapeBody, called on suspension as well as at the end. The edit mode picks
// the closing event that matches the opening one.
void VEKSurfacicUIStateCommand::CloseInShapeBody(const VEKISpecObject_var& feature)
{
    if (ManagesShapeBodies())
        VEKRejShapeBodyServices::ManageObjectInShapeBody(feature.GetImpl(),
                                                         IsEditModeOn() ? VEKRejShapeBodyServices::EditionEnds
                                                                        : VEKRejShapeBodyServices::CreationEnds);
}

void VEKSurfacicUIStateCommand::PrepareEdition(const VEKISpecObject_var& feature)
{
    if (!VEKISpecAttrAccess_var(feature))
        return;
    const Features members = MembersOf(feature);
    // The lists count from 1, so the emptiness test protects this access. Without a first member,
    // the HideInputs set by Initialize stays.
    if (IsMultiSelection(feature) && !members.IsEmpty())
        _firstMemberKeepMode = KeepModeOf(members[1]);

    if (!IsShapeFeatureModeOn())
        ShowHiddenInputs(members);
    DisplayFeatureAbsorbedInputsInOGSMode();
    _editsADatum = IsDatum(feature);
    // Outside a shape body the edition leaves the current feature alone and records no inputs.
    if (IsFeatureInShapeBody(feature)) {
        NotifyStatus(feature);
        PlaceCurrentFeature(feature);
        RecordInputs(feature, members);
    }
}

// Makes visible the inputs that a member hides, so that they can be seen during the edition.
// Members with any other keep mode are left out, as their inputs are not hidden by them.
void VEKSurfacicUIStateCommand::ShowHiddenInputs(const Features& members)
{
    // The command keeps input descriptions suspended from Initialize on, so this object has to
    // live as long as the modified inputs are being asked for.
    const DescriptionInEffect inEffect(*this);
    for (const VEKISpecObject_var& member : members) {
        const int keepMode = KeepModeOf(member);
        if (keepMode != VEKIKFLFeatureType::HideInputs && keepMode != VEKIKFLFeatureType::NoKeep)
            continue;
        for (const VEKISpecObject_var& input : ModifiedInputsOf(member)) {
            // With the inputs display on, the change is a temporary property that RestoreDisplay
            // takes back; otherwise the input is really shown, unless a non-connex resolution has
            // been launched.
            if (IsInputsDisplayOn())
                SetTemporaryShowProperty(input, 1);
            else if (!_nonConnexLaunched)
                VEKKFLUIShow(input);
        }
    }
}

void VEKSurfacicUIStateCommand::PlaceCurrentFeature(const VEKISpecObject_var& feature)
{
    if (_nonConnexLaunched || _repeats)
        return;
    const auto isOfType = [&feature](const char* type) { return IsOfType(feature, type); };
    VEKISpecObject_var current;
    // A KFLLoft becomes current itself, whereas a shape feature of a type outside the list hands
    // over to its predecessor in the tree. When there is no predecessor, current stays null and
    // nothing moves.
    if (IsShapeFeatureModeOn() && std::ranges::none_of(TypesEditedInPlace, isOfType))
        GetPreviousFeatureInSpecTree(feature, current);
    else
        current = feature;
    if (current)
        SetCurrentFeature(current);
}

// Notes which inputs the feature modifies at the start of the edition and tells each member about
// its main input. The keep mode may be changed meanwhile and is put back at the end.
void VEKSurfacicUIStateCommand::RecordInputs(const VEKISpecObject_var& feature, const Features& members)
{
    // A pressform feature that keeps its inputs would not list them.
    const bool suspendsKeepMode = IsAKindOf("VEKPressformStateCommand");
    // Read before it is overwritten, because the last step restores it. An early return added in
    // between would leave the feature in HideInputs.
    const int keepMode = KeepModeOf(feature);
    if (suspendsKeepMode)
        SetKeepMode(feature, VEKIKFLFeatureType::HideInputs);

    const DescriptionInEffect inEffect(*this);
    _inputsAtStart = ListModified(DescribingFeature(feature));
    for (const VEKISpecObject_var& member : members)
        if (const VEKISpecObject_var mainInput = ModifiedMainInputOf(member))
            NotifyMainInput(member, mainInput);

    if (suspendsKeepMode)
        SetKeepMode(feature, keepMode);
}

// Handles two cases. A command that does not repeat gets back the current feature it had when
// suspended, and a repeating one finishes the datum work that was put off, then frees the creation
// modes.
void VEKSurfacicUIStateCommand::ResumeAfterStackedCommand()
{
    if (!_repeats) {
        // The stacked command may have moved the current feature. After a non-connex resolution
        // the new position is kept.
        if (IsFeatureInShapeBody() && _currentAtSuspension && !_nonConnexLaunched)
            SetCurrentFeature(_currentAtSuspension);
        return;
    }
    if (_wasInDatumModeAtOK)
        RemoveOriginalFeatAfterRepetition();
    // Takes back the lock that Desactivate put on the datum mode during a repetition.
    if (VEKCommandHeader* header = DatumModeHeader(); header && !header->IsAvailable())
        header->BecomeAvailable();
    SetKeepOptionAvailable(true);
}

VEKStatusChangeRC VEKSurfacicUIStateCommand::Desactivate(VEKCommand* from, VEKNotification* notification)
{
    if (_repeats && IsInDatumMode())
        if (VEKCommandHeader* header = DatumModeHeader(); header && header->IsAvailable())
            header->BecomeUnavailable();
    if (IsFeatureInShapeBody()) {
        // Stored before the shape body is closed, so that a resumption finds the position the user
        // left and not one changed by the closing.
        _currentAtSuspension = GetCurrentFeature();
        CloseInShapeBody(GiveMyFeature());
    }
    return VEKKFLUIStackStateCommand::Desactivate(from, notification);
}

// The end

VEKBoolean VEKSurfacicUIStateCommand::CancelAction(void* data)
{
    SurfacicCloseAction();
    // A stacked command leaves the repeated command of the editor alone, since the command beneath
    // it is still under way.
    if (VEKFrmEditor* editor = GetEditor(); editor && !IsStacked())
        editor->UnsetRepeatedCommand();
    return VEKKFLUIStackStateCommand::CancelAction(data);
}

// Undoes what Activate and PrepareEdition set up, then lets the base class end the command. The
// steps that work on the feature come first, while the input description and the connexity manager
// are still held.
VEKStatusChangeRC VEKSurfacicUIStateCommand::Cancel(VEKCommand* from, VEKNotification* notification)
{
    const VEKISpecObject_var feature = GiveMyFeature();
    _topData.reset();
    if (IsFeatureInShapeBody(feature)) {
        RestoreCurrentFeature();
        RefreshMainInputs(feature);
        CloseInShapeBody(feature);
    } else {
        // When the command's own feature is not in a shape body, the datums made from it may be,
        // so their creation is closed in its place.
        CloseDatumsInShapeBody();
    }
    NotifyTree(feature);
    RestoreDisplay();
    if (LocksCreationModes())
        SetCreationModesAvailable(true);

    VEKYekRemoveUnusedCtxFeatsSwitch::SwitchOff();
    SetModeOfInputDescription(VEKPyvInputDescriptionSwitch::Effective);
    // The edited feature is global to the description switch, so a stacked command must not clear
    // it for the one beneath.
    if (!IsStacked())
        VEKPyvInputDescriptionSwitch::SetCurrentEditedFeature(nullptr);
    _inputDescription = nullptr;
    _waitingAgent = nullptr;
    _connexityManager = nullptr;
    SurfacicCloseAction();
    return VEKKFLUIStackStateCommand::Cancel(from, notification);
}

// Goes back to the feature that was current at the start, for an edition that does not repeat. A
// creation keeps its new position.
void VEKSurfacicUIStateCommand::RestoreCurrentFeature()
{
    const VEKCSO* selection = GetCSO();
    if (!IsEditModeOn() || _repeats || !selection || !_currentAtStart)
        return;
    // What the resolution of a non-connex result has made stays current.
    if (_nonConnexLaunched && selection->GetSize() > 0)
        return;
    const VEKISpecObject_var father = _currentAtStart->GetFather();
    // A member of a multi-selection is not made current by itself; its father is chosen instead.
    SetCurrentFeature(IsMultiSelection(father) ? father : _currentAtStart);
}

void VEKSurfacicUIStateCommand::CloseDatumsInShapeBody()
{
    if (!ManagesShapeBodies() || !_datums)
        return;
    // Works on a copy, so dropping the dead datums does not change the command's own list.
    Features datums = *_datums;
    datums.RemoveIf(std::not_fn(&IsAlive));
    // The first live datum is asked on behalf of all of them, and the emptiness test makes that
    // access valid.
    if (!datums.IsEmpty() && IsFeatureInShapeBody(datums[1]) == 1)
        for (const VEKISpecObject_var& datum : datums)
            VEKRejShapeBodyServices::ManageObjectInShapeBody(datum.GetImpl(), VEKRejShapeBodyServices::CreationEnds);
}

// Lets each member pass its colors to its main input and has that input redrawn. Nothing is done
// when the inputs are displayed through the ISO or when the description switch is disabled.
void VEKSurfacicUIStateCommand::RefreshMainInputs(const VEKISpecObject_var& feature)
{
    if (IsInputsDisplayOn() || WBQ_NO_SWITCH_INPUTDESC() == 1)
        return;
    const DescriptionInEffect inEffect(*this);
    for (const VEKISpecObject_var& member : MembersOf(feature))
        if (const VEKISpecObject_var mainInput = ModifiedMainInputOf(member)) {
            InheritColors(GetPart(), member);
            NotifyMainInput(member, mainInput);
            Redraw(mainInput);
        }
}

// With the description switch in use, notifying the feature is enough. With a value of 1, the
// members are notified one by one, and so is the visual parent of the main input if that input
// lies in a shape body.
void VEKSurfacicUIStateCommand::NotifyTree(const VEKISpecObject_var& feature)
{
    if (WBQ_NO_SWITCH_INPUTDESC() != 1) {
        NotifyStatus(feature);
        return;
    }
    if (!IsFeatureInShapeBody(feature)) {
        if (!IsOfType(feature, VEKShapeType::MultiSel))
            NotifyStatus(feature);
        return;
    }
    // A multi-selection has no main input of its own here, so only its members are notified.
    const VEKISpecObject_var mainInput = VEKIKFLMultiSelAccess_var(feature) ? nullptr : ModifiedMainInputOf(feature);
    if (IsFeatureInShapeBody(mainInput))
        if (const VEKIZEBNotifier_var parent = VEKRejVisuTree::GetVisuParent(mainInput))
            parent->NotifyChild(mainInput);
    for (const VEKISpecObject_var& member : GiveMyFeatures())
        NotifyStatus(member);
}

void VEKSurfacicUIStateCommand::RestoreDisplay()
{
    RestoreShowProperties();
    EndRestoreShowProperties();
    ResetTemporaryProperties();
    if (!IsInputsDisplayOn())
        return;
    // The exchange empties the field before the loop starts, so a second call finds no input to
    // remove.
    for (const VEKISpecObject_var& input : std::exchange(_inputsInISO, {})) {
        VEKRejExternalServices::ResetAllTemporaryVisProperties(input);
        VEKSurfacicUIDisplayer::RemoveFromISO(input);
    }
}

// Fails only when there are no settings; with the save option off it does nothing and still
// answers S_OK.
HRESULT VEKSurfacicUIStateCommand::SurfacicCloseAction()
{
    const VEKKFLSettings* settings = VEKKFLSettings::GetKFLSettings();
    if (!settings)
        return E_FAIL;
    if (settings->GetSaveAsDefaultMode())
        SaveAsDefaultAction();
    return S_OK;
}
