/*
 * Registers a small feature type and implements the stacking command that makes or edits it, along
 * with session helpers for tests. The command gets its feature at construction, then builds a
 * panel and a single dialog state. Each pick runs TakeInputs, which writes the agent's values to
 * the feature and shows one in the field. At OK a stacked command puts its results in the
 * selection before the base class goes on. The action and the update compute nothing: they record
 * their calls, so that a test can check which ran and in what order.
 */
#include "SpineCommand.h"

#include <host/PartBuilder.h>
#include <interaction/VEKPathElementAgent.h>
#include <model/VEKStartUp.h>
#include <quorlith/widgets/VEKKFLUISelector.h>
#include <quorlith/workbench/VEKIKFLRunCommand.h>
#include <scene/VEKCSO.h>
#include <shape/VEKIVopContextualManager.h>
#include <shell/VEKApplicationFrame.h>
#include <shell/VEKFrmDialog.h>
#include <shell/VEKFrmEditor.h>
#include <widgets/VEKDlgDocument.h>
#include <widgets/VEKGraphViewer.h>

namespace {

class RunSpine : public VEKExtension<VEKIKFLRunCommand>
{
    VEKCommand* RunCreationCommand(VEKKFLUIStateCmdInfo* info, const VEKString&, int, int) override
    {
        return new SpineCommand(info, VEKCommandModeStacked);
    }
    VEKCommand* RunEditionCommand(const VEKISpecObject_var& feature, const VEKString&, int, int) override
    {
        // An edition has no command info to pass on, and the feature it is given keeps the
        // constructor from making a new one.
        return new SpineCommand(nullptr, VEKCommandModeStacked, feature);
    }
};

VEK_DECLARE_START_UP({.type = "KFLSpine",
                      .parent = VEKShapeType::Geom,
                      .catalog = VEKShapeCatalog,
                      .baseName = "Spine",
                      .icon = "I_Curve",
                      .attributes = {{.name = "Inputs", .kind = VEKAttrSpecObject, .list = true}}});
VEK_EXTEND(RunSpine, "KFLSpine");

} // namespace

SpineCommand::Options SpineCommand::options;

// The base class is built before the members, so it reads the static options. _options is declared
// before _feature and so already holds its copy when MakeFeature reads it. Later changes to the
// static options do not reach this command, except that its base was given the same behavior.
SpineCommand::SpineCommand(VEKKFLUIStateCmdInfo* info, VEKCommandMode mode, VEKISpecObject_var edited)
    : VEKKFLUIStackStateCommand("Spine", options.behavior, mode, 0, nullptr, nullptr, info),
      _feature(edited ? edited : MakeFeature())
{}

SpineCommand::~SpineCommand()
{
    // The weak pointer is null if BuildGraph never ran or the panel has already gone.
    if (_panel)
        _panel->RequestDelayedDestruction();
}

// Answers null without a type or a part, which leaves a command without a feature.
VEKISpecObject_var SpineCommand::MakeFeature() const
{
    if (!_options.type || !GetPart())
        return nullptr;
    const VEKISpecObject_var feature =
        PartBuilder(GetPart()).Make(_options.type, VEKBodyBuilder::Polyline({{0, 0, 0}, {9, 0, 0}}));
    if (GetStartMode() == VEKCommandModeStacked)
        VEKIVopContextualManager_var(feature)->SetContextualMode(VEKIVopContextualManager::Contextual);
    return feature;
}

void SpineCommand::BuildGraph()
{
    _panel = new VEKFrmDialog(nullptr, "SpinePanel");
    field = new VEKKFLUISelector(new VEKDlgFrame(_panel, "Frame"), "Input");
    field->SetContextualMenu(VEKGuiContextualMenuData("VEKKFLWireframeCategory", "VEKKFLSpineMenu"));
    field->Set3DLabelText("Input of " + (_feature ? _feature->GetName() : "nothing"));

    VEKDialogState* state = GetInitialPanelState("Picking");
    const auto picker = VEKMake<VEKPathElementAgent>("Input", nullptr, VEKAgentRepeats | _options.agentBehavior);
    agent = picker.Get();
    state->AddDialogAgent(agent);
    // The transition leads back to its own state, so picks can go on until the command is ended.
    AddTransition(state, state, IsOutputSetCondition(agent), Action(&SpineCommand::TakeInputs));
}

void SpineCommand::TakeInputs()
{
    const VEKISpecAttrAccess_var attributes = _feature;
    // The loop writes the agent's whole list again, so the old entries must go first. Otherwise
    // picking A and then B would leave A, A, B.
    attributes->Unset("Inputs");
    for (const VEKRef<VEKBaseUnknown>& path : agent->GetListOfValues()->GetElements())
        attributes->SetSpecObject("Inputs", VEKQuery<VEKPathElement>(path.Get())->GetLeaf());
    field->SetFeature(agent->GetElementValue());
}

std::vector<std::string> SpineCommand::Inputs() const
{
    std::vector<std::string> names;
    for (const VEKISpecObject_var& input : VEKISpecAttrAccess_var(_feature)->GetSpecObjects("Inputs"))
        names.push_back(input->GetName().Str());
    return names;
}

HRESULT SpineCommand::ChangeCurrentWorkbench()
{
    if (!_options.workbenchObject)
        return VEKKFLUIStackStateCommand::ChangeCurrentWorkbench();
    // The active path is extended by one child in a local copy, which then becomes the active
    // path.
    VEKPathElement deeper = GetEditor()->GetUIActiveObject();
    deeper.AddChildElement(_options.workbenchObject);
    GetEditor()->SetUIActiveObject(&deeper);
    return S_OK;
}

VEKBoolean SpineCommand::OkAction(void* data)
{
    if (GetStartMode() == VEKCommandModeStacked) {
        // The selection is emptied first so that it holds this command's results alone. With a
        // resultCount of 3 it gets the command's own feature and two new ones; with 0 it stays
        // empty.
        GetCSO()->Empty();
        for (int made = 0; made < _options.resultCount; ++made)
            AddInCSO(made == 0 ? _feature : MakeFeature());
    }
    return VEKKFLUIStackStateCommand::OkAction(data);
}

VEKBoolean SpineCommand::RunAction(void*)
{
    calls.emplace_back("action");
    return VEKTrue;
}

HRESULT SpineCommand::RunUpdate(VEKISpecObject_var feature, int firstOption, int secondOption)
{
    calls.push_back("update " + (feature ? feature->GetName().Str() : "nothing") + " " + std::to_string(firstOption) +
                    std::to_string(secondOption));
    if (duringUpdate)
        duringUpdate();
    // S_FALSE is a success code other than S_OK, so a test can tell that this very result came
    // back through the caller.
    return S_FALSE;
}

// Answers null if the active command is of another class.
SpineCommand* SpineSession::CreateOnTheFly()
{
    EXPECT_TRUE(user.ChooseFromMenu("Input", "Create Spine"));
    return Active();
}

std::vector<std::string> SpineSession::StackLines() const
{
    std::vector<std::string> lines;
    const auto* view =
        VEKApplicationFrame::FindMainWindow()->FindWidget<VEKGraphView>("CommandStackPanel.entriesviewer");
    // The result is empty both when there is no panel and when it cannot be reached.
    if (view && view->IsReachable())
        for (const VEKGraphViewer::Row& row : view->GetViewer()->GetShownRows())
            lines.push_back(row.look.underlined ? "_" + row.look.text.Str() + "_" : row.look.text.Str());
    return lines;
}
