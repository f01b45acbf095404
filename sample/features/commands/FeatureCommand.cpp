/*
 * Runs the panel with which a feature is created or edited. BuildGraph gets the feature, lets the
 * derived command fill the panel through BuildPanel, and builds one picking state for each input.
 * Picks, cleared fields, directions and typed numbers all end in Refresh, which updates the
 * feature once no field is empty and sets the OK button. The routing state reads _currentInput to
 * choose the next picking state, so that index must be set before a transition leads there.
 * OkAction updates once more and refuses to finish if that fails.
 */
#include "FeatureCommand.h"

#include <foundation/VEKError.h>
#include <model/VEKIDescendants.h>
#include <model/VEKIUpdateError.h>
#include <quorlith/commands/VEKGuiCommandStack.h>
#include <quorlith/commands/VEKKFLUIStateCmdInfo.h>
#include <quorlith/commands/VEKQonErrorMessage.h>
#include <quorlith/widgets/VEKKFLUIDirNotifications.h>
#include <quorlith/widgets/VEKKFLUIRemoveNotification.h>
#include <quorlith/widgets/VEKKFLUISelector.h>
#include <quorlith/widgets/VEKKFLUISelectorNotifications.h>
#include <scene/VEKCSO.h>
#include <shape/VEKIKFLProceduralView.h>
#include <shape/VEKIVopContextualManager.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shell/VEKFrmDialog.h>
#include <widgets/VEKDlgLabel.h>
#include <widgets/VEKDlgSelectorList.h>
#include <widgets/VEKDlgSpinner.h>

namespace sample {
namespace {

/// A panel whose texts stand in the catalog of its own name.
class Panel : public VEKFrmDialog
{
public:
    explicit Panel(const VEKString& name) : VEKFrmDialog(nullptr, name) {}

    const char* GetResourceFilename(int index) const override
    {
        // The panel's own name answers index 0 and below; higher indexes move down by one for the
        // base class.
        return index <= 0 ? GetName().CStr() : VEKFrmDialog::GetResourceFilename(index - 1);
    }
};

} // namespace

Launch::Launch(VEKKFLUIStateCmdInfo* headerArgument) : Launch(headerArgument, nullptr, VEKCommandModeExclusive) {}

Launch::Launch(VEKKFLUIStateCmdInfo* info, VEKISpecObject_var edited, VEKCommandMode mode)
    : info(info || edited ? info : &VEKKFLUIStateCmdInfo::GetLibraryDefault()), edited(std::move(edited)), mode(mode)
{}

FeatureCommand::FeatureCommand(const VEKString& name, const char* featureType, const Launch& launch)
    : VEKSurfacicUIStateCommand(name, 0, launch.mode, 0, nullptr, nullptr, launch.info), _featureType(featureType),
      _feature(launch.edited)
{}

FeatureCommand::~FeatureCommand()
{
    // There is no panel if BuildGraph found no feature or never ran.
    if (_panel)
        _panel->RequestDelayedDestruction();
}

VEKDialog* FeatureCommand::GiveMyDialogPanel()
{
    return _panel;
}

// Building

void FeatureCommand::BuildGraph()
{
    // In edit mode the feature came with the launch, so none is created.
    if (const VEKISpecObject_var part = GetPart(); part && !IsEditModeOn())
        CreateFeature(part);
    // Without a feature the only way on is to cancel. The panel stays null here, which is why
    // other methods test for it.
    if (!_feature) {
        DisplayNullContainerError();
        AddTransition(GetInitialState(), GetCancelState());
        return;
    }
    _panel = new Panel(GetName() + "Panel");
    _panel->SetFather(this);
    // The order matters: BuildPanel fills _inputs, BuildStates makes a state for each of them, and
    // the last two calls work on the finished fields.
    BuildPanel();
    BuildStates();
    MoveToEmptyField();
    Refresh();
}

/// The feature is in the part from the start, so that the user sees it take shape. Cancel takes it out again.
void FeatureCommand::CreateFeature(const VEKISpecObject_var& part)
{
    _feature = part->GetFeatContainer()->CreateFeature(_featureType);
    if (!_feature)
        return;
    VEKIKFLProceduralView_var(_feature)->InsertInProceduralView(nullptr, false);

    VEKKFLUIStateCmdInfo& info = *GetCommandInfo();
    // What follows is only for a stacked command whose info does not ask for insertion after the
    // current feature.
    if (GetStartMode() != VEKCommandModeStacked || info.GetInsertAfterCurrentFeatMode())
        return;
    if (info.GetContextualAgregMode() == VEKKFLUIStateCmdInfo::Aggregated)
        VEKIVopContextualManager_var(_feature)->SetContextualMode(VEKIVopContextualManager::Contextual);

    // In a shape body, an input made on the fly must come before the feature that is waiting for it.
    VEKListValVEKISpecObject_var waiting;
    GiveCreationStack(waiting, VEKGuiCommandStack::Instance(this, &info));
    if (waiting.IsEmpty() || !IsFeatureInShapeBody(waiting.Last()))
        return;
    const VEKIDescendants_var body = waiting.Last()->GetFather();
    // Position 0 means that the body does not list the feature. With the new feature at 5 and the
    // waiting one at 3, the new one goes to 3; at 2 it would stay where it is.
    if (const int own = body->GetPosition(_feature), theirs = body->GetPosition(waiting.Last());
        own == 0 || own > theirs)
        body->AddChildAtPosition(_feature, theirs);
}

FieldPlace FeatureCommand::PlaceField(const char* attribute, std::initializer_list<const char*> creationItems) const
{
    VEKGuiContextualMenuData menu =
        VEKGuiContextualMenuData(nullptr, "VEKKFLEditMenu") | VEKGuiContextualMenuData(nullptr, "VEKKFLRemoveMenu");
    for (const char* item : creationItems)
        menu = menu | VEKGuiContextualMenuData("VEKKFLWireframeCategory", item);
    // Takes the panel and the feature as they are now, so fields can be placed only once
    // BuildGraph has both.
    return {_panel, _feature, attribute, menu};
}

VEKKFLUIFeatureAgent& FeatureCommand::AddField(const char* attribute, std::unique_ptr<Field> field)
{
    // Stays valid after the field is moved into _inputs, since moving a unique_ptr leaves its
    // object in place.
    VEKKFLUISelector* widget = &field->Widget();
    widget->Set3DLabelText(widget->GetLabel()->GetTitle());
    // Choosing is reported by the editor but clearing by the widget, so FindInput accepts either
    // as sender.
    AddAnalyseNotificationCB(widget->GetEditor(), widget->GetSelectNotification(), &FeatureCommand::OnFieldChosen);
    for (const char* removal : {VEKKFLUISelectorRemoveNotification::ClassName(),
                                VEKKFLUIRemoveNotification::ClassName(), VEKKFLUIDirRemoveNotification::ClassName()})
        AddAnalyseNotificationCB(widget, removal, &FeatureCommand::OnFieldCleared);
    AddAnalyseNotificationCB(widget, VEKKFLUIDirCoordPanelOKNotification::ClassName(), &FeatureCommand::OnDirectionSet);

    const auto agent = VEKMake<VEKKFLUIFeatureAgent>(attribute);
    agent->PutBehaviors(VEKKFLUIFeatureAgent::UsualBehavior);
    _inputs.push_back({attribute, std::move(field), agent});
    // Refers to the agent itself and not to the entry in _inputs, so it survives when later inputs
    // make the vector grow.
    return *agent;
}

void FeatureCommand::AddNumber(const char* attribute)
{
    new VEKDlgLabel(_panel, VEKString(attribute) + "Label");
    // The spinner bears the attribute's name, because OnNumberTyped uses the sender's name to know
    // which attribute to write.
    auto* spinner = new VEKDlgSpinner(_panel, attribute);
    spinner->SetValue(VEKISpecAttrAccess_var(_feature)->GetDouble(attribute));
    AddAnalyseNotificationCB(spinner, spinner->GetModifyNotification(), &FeatureCommand::OnNumberTyped);
}

/// Each field has a state, in which its agent gets the picks. Every change leads through a state that only routes.
void FeatureCommand::BuildStates()
{
    // Without inputs there is nothing to pick, and one state for the panel is enough.
    if (_inputs.empty()) {
        GetInitialPanelState("Typing");
        return;
    }
    VEKDialogState* routing = GetInitialState("Routing");
    for (std::size_t input = 0; input < _inputs.size(); ++input) {
        VEKKFLUIFeatureAgent* agent = _inputs[input].agent.Get();
        VEKDialogState* picking = AddPanelState(_inputs[input].attribute);
        picking->AddDialogAgent(agent);
        // Lets a click on another field end this state without a pick.
        picking->AddDialogAgent(_fieldChanged.Get());
        // With _currentInput at 1, only the transition to the second input's state is open. The
        // lambdas keep the index, since a loop variable's reference would not last.
        AddTransition(routing, picking, Condition([this, input] { return _currentInput == input; }));
        AddTransition(picking, routing, IsOutputSetCondition(agent), Action([this, input] { TakePick(input); }));
        AddTransition(picking, routing, IsOutputSetCondition(_fieldChanged.Get()));
    }
}

// The fields

void FeatureCommand::TakeSelection()
{
    // Only the first selected element is tried, on the first input, and never when editing.
    if (const VEKCSO* selection = GetCSO();
        selection && !IsEditModeOn() && _inputs.front().agent->TryValue((*selection)[0]))
        TakePick(0);
}

void FeatureCommand::TakePick(std::size_t input)
{
    const VEKISpecObject_var picked = _inputs[input].agent->GetElementValue();
    // Done after the value is read but before it is judged, so that a refused pick also leaves the
    // agent ready for another.
    _inputs[input].agent->InitializeAcquisition();
    // A feature cannot be built on itself.
    if (!picked || VEKSpecObject::Of(picked)->DependsOn(_feature))
        return;
    _inputs[input].field->Take(picked);
    Refresh();
    // A field that takes several stays current, so that the user can go on picking into it.
    if (!_inputs[input].field->TakesSeveral())
        MoveToEmptyField();
}

void FeatureCommand::MoveToEmptyField()
{
    const auto empty = std::ranges::find_if(_inputs, [](const Input& input) { return input.field->IsEmpty(); });
    // With fields 0 and 1 filled and 2 empty, 2 becomes current. When none is empty, the current
    // one stays.
    MakeFieldCurrent(empty == _inputs.end() ? _currentInput : static_cast<std::size_t>(empty - _inputs.begin()));
}

void FeatureCommand::MakeFieldCurrent(std::size_t input)
{
    _currentInput = input;
    for (const Input& each : _inputs)
        each.field->Widget().ClearSelect();
    // An index past the end, as in a panel without inputs, leaves every field unselected.
    if (input < _inputs.size())
        _inputs[input].field->Widget().SetSelect();
}

/// Brings the feature and the panel up to date with the inputs.
void FeatureCommand::Refresh()
{
    // Also true without inputs, so a panel of numbers alone is always complete.
    const bool isComplete = std::ranges::none_of(_inputs, [](const Input& input) { return input.field->IsEmpty(); });
    if (isComplete)
        VEKPyvUtilitiesServices::Update(_feature);
    for (const Input& input : _inputs)
        input.field->Show();
    _panel->SetOKSensitivity(VEKDlgEnableIf(isComplete));
}

void FeatureCommand::ActivateCommand()
{
    // A stacked command may have edited an input.
    if (_panel)
        Refresh();
}

std::size_t FeatureCommand::FindInput(const VEKCommand* fieldOrItsLine) const
{
    const auto found = std::ranges::find_if(_inputs, [fieldOrItsLine](const Input& input) {
        return &input.field->Widget() == fieldOrItsLine || input.field->Widget().GetEditor() == fieldOrItsLine;
    });
    // Answers the number of inputs when nothing matches, which MakeFieldCurrent accepts but
    // indexing does not.
    return static_cast<std::size_t>(found - _inputs.begin());
}

void FeatureCommand::OnFieldChosen(VEKCommand* sender, VEKNotification*, void*)
{
    MakeFieldCurrent(FindInput(sender));
    // Comes after the index is set, because it leads to the routing state, which reads it.
    _fieldChanged->Accept();
}

void FeatureCommand::OnFieldCleared(VEKCommand* sender, VEKNotification* notification, void* data)
{
    _inputs[FindInput(sender)].field->TakeRemoval();
    Refresh();
    // Makes the cleared field current, so the next pick fills it again.
    OnFieldChosen(sender, notification, data);
}

void FeatureCommand::OnDirectionSet(VEKCommand*, VEKNotification*, void*)
{
    Refresh();
}

void FeatureCommand::OnNumberTyped(VEKCommand* sender, VEKNotification*, void*)
{
    VEKISpecAttrAccess_var(_feature)->SetDouble(sender->GetName().CStr(),
                                                static_cast<VEKDlgSpinner*>(sender)->GetValue());
    Refresh();
}

// OK

VEKBoolean FeatureCommand::OkAction(void* data)
{
    if (FAILED(VEKPyvUtilitiesServices::Update(_feature))) {
        DisplayErrorMsgServices("UpdateError", VEKIUpdateError_var(_feature)->GetError()->GetNLSDiagnostic(),
                                VEKQonErrorMessage::OkButton);
        // Returning before the base class's OkAction leaves the panel to the user, with its fields
        // shown anew.
        Refresh();
        return VEKFalse;
    }
    // Editing does not change which feature is current.
    if (!IsEditModeOn() && IsFeatureInShapeBody())
        SetCurrentFeature(_feature);

    const VEKBoolean accepted = VEKSurfacicUIStateCommand::OkAction(data);
    // Read before ValidateResult, so that InsertInCurrentContext has the feature's place to start
    // from.
    if (const VEKIDescendants_var father = _feature->GetFather())
        _datumPosition = father->GetPosition(_feature);
    ValidateResult(_feature, 1);
    return accepted;
}

HRESULT FeatureCommand::InsertInCurrentContext(const VEKISpecObject_var& datum, const VEKISpecObject_var& context, int)
{
    const VEKIDescendants_var father = context;
    // Counting up keeps datums in the order they arrive: from position 4, the first goes to 4 and
    // the next to 5. Without a father the count stays as it is.
    return father ? father->AddChildAtPosition(datum, _datumPosition++) : E_FAIL;
}

} // namespace sample
