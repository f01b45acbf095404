/*
 * Drives the stack that grows when a field of a running command starts another command on the fly.
 * A test starts a caller, stacks commands over it by a menu request or a constructor in stacked
 * mode, then ends them with OK or Cancel. It checks what comes back to the caller: its inputs, its
 * suspended and resumed calls, the selection sets, the panel's lines and the features left in the
 * part. All commands share one stack instance, and SpineCommand::options applies to the commands
 * made after it is set.
 */
#include "SpineCommand.h"

#include <commands/VEKCommandSelector.h>
#include <interaction/VEKPathElementAgent.h>
#include <model/VEKIDescendants.h>
#include <model/VEKStartUp.h>
#include <quorlith/commands/VEKGuiCommandStack.h>
#include <quorlith/menus/VEKGuiCommandStackNotification.h>
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>
#include <quorlith/widgets/VEKKFLUISelector.h>
#include <quorlith/workbench/VEKIKFLRunCommand.h>
#include <scene/VEKCSO.h>
#include <scene/VEKHSO.h>
#include <scene/VEKRecordingRender.h>
#include <shape/VEKIAnalysisSelection.h>
#include <shape/VEKIKvo3DBehavior.h>
#include <shape/VEKIWydDynAnalysisRootNode.h>
#include <shape/VEKKvoBRepServices.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shell/VEKApplicationFrame.h>
#include <shell/VEKFrmEditor.h>
#include <shell/VEKOznSelectionModeHeader.h>
#include <widgets/VEKDlgContainer.h>
#include <widgets/VEKGraphViewer.h>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Names = std::vector<std::string>;
using Request = VEKGuiCommandStackInfo;

/// A command that highlights a feature while its graph is built, as an edition shows what it edits.
class HighlightingSpineCommand : public SpineCommand
{
public:
    using SpineCommand::SpineCommand;
    // The highlight is added once the base graph is built, so shown has to be set before the
    // command is made.
    void BuildGraph() override
    {
        SpineCommand::BuildGraph();
        AddInHSO(shown);
    }
    // Static, so that a test can set it before the command exists; the test also has to clear it,
    // or the feature stays referenced after the test.
    static inline VEKISpecObject_var shown;
};

class CommandStack : public SpineSession
{
protected:
    // Two nulls ask for the stack without lending it a command or an information object. A stack
    // ends with its last line, so tests fetch it anew rather than keep the reference.
    static VEKGuiCommandStack& Stack() { return *VEKGuiCommandStack::Instance(nullptr, nullptr); }
    Names Features() const { return build.Names(); }

    /// What a menu entry of the active command's field would send.
    void Send(const Request& request)
    {
        // A requested command gets its turn when the outermost transaction closes. A test that
        // wraps Send in its own transaction can therefore still remove the feature before the
        // command starts.
        const VEKTransaction transaction;
        // The notification is a local object, hence the flag that turns deletion off; the request
        // is copied so that the caller's own object is not handed over.
        VEKGuiCommandStackNotification notification(new Request(request), VEKNotificationDeleteOff);
        Active()->field->SendNotification(Active()->field, &notification);
    }

    static Names NamesIn(const VEKSO* set)
    {
        Names names;
        // The set holds paths, so the name comes from the leaf of each one, the feature that was
        // really selected.
        for (const VEKRef<VEKBaseUnknown>& path : set->GetElements())
            names.push_back(VEKISpecObject_var(VEKQuery<VEKPathElement>(path.Get())->GetLeaf())->GetName().Str());
        return names;
    }

    Names DrawnTexts() const
    {
        VEKRecordingRender render(*viewer);
        viewer->Draw(render);
        return render.GetTexts();
    }

    int UndoCount() const { return editor->GetNoEngine()->GetUndoCount(); }
};

TEST_F(CommandStack, AFeatureMadeOnTheFlyFillsTheWaitingField)
{
    SpineCommand* caller = Start();
    // A caller alone shows no lines; they appear only once a command is stacked over it.
    EXPECT_THAT(StackLines(), IsEmpty());

    const SpineCommand* stacked = CreateOnTheFly();
    // The underscores mark the running command's line; the lines above it belong to commands that
    // wait.
    EXPECT_THAT(StackLines(), ElementsAre("Spine.1", "_Spine.2_"));
    EXPECT_EQ(user.Find("CommandStackPanel")->GetTitle(), "Running Commands");
    EXPECT_EQ(stacked->GetCommandInfo()->GetSelectorContextualItem(), "VEKKFLSpineMenu");
    EXPECT_THAT(Stack().GetWaitingAgents(), ElementsAre(caller->agent));
    EXPECT_FALSE(caller->handle.IsActive());

    user.PressOK();
    EXPECT_EQ(Active(), caller);
    EXPECT_EQ(user.TextOf("Input"), "Spine.2");
    EXPECT_THAT(StackLines(), IsEmpty());
    EXPECT_THAT(Stack().GiveStateList(), IsEmpty());
    // The caller is suspended and resumed once each, however many checks happen in between, and
    // its OK below adds the result to no other list.
    EXPECT_THAT(caller->calls, ElementsAre("suspended", "resumed"));
    EXPECT_TRUE(caller->handle.IsActive());

    user.PressOK();
    EXPECT_THAT(Features(), testing::UnorderedElementsAre("Spine.1", "Spine.2"));
    EXPECT_EQ(user.Find("CommandStackPanel"), nullptr);
}

TEST_F(CommandStack, AnInputIsEditedOnTheFlyWhileTheCallersLabelIsHidden)
{
    SpineCommand* caller = Start();
    const VEKISpecObject_var input = build.Make("KFLSpine", VEKBodyBuilder::Point({}));
    user.Pick(input);
    EXPECT_THAT(DrawnTexts(), ElementsAre("Input of Spine.1"));

    ASSERT_TRUE(user.ChooseFromMenu("Input", "Edit"));
    EXPECT_EQ(Active()->GiveMyFeature(), input);
    EXPECT_THAT(StackLines(), ElementsAre("Spine.1", "_Spine.2_"));
    // The caller's label would mix with the edited feature's display, so nothing of it may be
    // drawn until the caller resumes.
    EXPECT_THAT(DrawnTexts(), IsEmpty());

    user.PressOK();
    // Editing returns the same feature to the field, so the input is neither doubled nor replaced.
    EXPECT_THAT(caller->Inputs(), ElementsAre("Spine.2"));
    EXPECT_THAT(DrawnTexts(), ElementsAre("Input of Spine.1"));
}

TEST_F(CommandStack, ThreeLevelsUnwindOneByOne)
{
    SpineCommand* first = Start();
    SpineCommand* second = CreateOnTheFly();
    CreateOnTheFly();
    EXPECT_THAT(StackLines(), ElementsAre("Spine.1", "Spine.2", "_Spine.3_"));

    const VEKISpecObject_var holder = build.MultiSelection({first->GiveMyFeature()});
    VEKListValVEKISpecObject_var features;
    first->GiveFullStack(features, &Stack());
    // The list runs from the bottom of the stack up, puts the multi-selection before the feature
    // it holds, and leaves out Spine.3, whose command is running rather than waiting.
    EXPECT_THAT(features, ElementsAre(holder, first->GiveMyFeature(), second->GiveMyFeature()));

    user.PressOK();
    EXPECT_THAT(StackLines(), ElementsAre("Spine.1", "_Spine.2_"));
    EXPECT_THAT(second->Inputs(), ElementsAre("Spine.3"));
    user.PressOK();
    EXPECT_THAT(first->Inputs(), ElementsAre("Spine.2"));
}

TEST_F(CommandStack, CancelAtEachDepthLeavesTheCallerRunningAndNothingBehind)
{
    const auto stackAndCancel = [this] {
        // A braced list is evaluated from left to right, so the caller starts before the command
        // stacked on it. The index is the number of commands left: after the first cancel
        // callers[2] runs with two features in the part, then callers[1] with one, and at last
        // nothing runs.
        const std::vector<SpineCommand*> callers = {nullptr, Start(), CreateOnTheFly()};
        CreateOnTheFly();
        for (int depth = 2; depth >= 0; --depth) {
            user.PressCancel();
            EXPECT_EQ(Active(), callers[depth]);
            EXPECT_EQ(std::ssize(Features()), depth);
            if (depth > 0)
                EXPECT_EQ(user.TextOf("Input"), "No selection");
            else
                EXPECT_THAT(user.PanelNames(), IsEmpty());
        }
        return VEKBaseUnknown::CountLiveObjects();
    };
    // The first run also makes the stackable headers, which stay.
    const long liveObjects = stackAndCancel();
    // An equal count after a second full round shows that stacking and cancelling keep no object
    // alive.
    EXPECT_EQ(stackAndCancel(), liveObjects);
}

TEST_F(CommandStack, TheAgentsBehaviourDecidesWhatItGetsAndWhatSurvives)
{
    struct Case
    {
        VEKBehavior behavior;
        std::size_t inputs;
        std::size_t survivors; // Of the three results, after the caller's OK.
    };
    // What an agent that takes one leaves over becomes an ordinary feature; the others consume all the results.
    for (const Case& test : {Case{0, 1, 1},
                             {VEKAgentTakesOne, 1, 3},
                             {VEKAgentTakesMany, 3, 3},
                             {VEKAgentTakesOne | VEKAgentTakesMany, 1, 3}}) {
        SCOPED_TRACE(test.behavior);
        SpineCommand::options = {.agentBehavior = test.behavior, .resultCount = 3};
        const SpineCommand* caller = Start();
        // Counted with the caller's own feature already there, and anew for each case because
        // earlier results stay in the part. The difference at the end is then the number of
        // surviving results alone.
        const std::size_t before = Features().size();
        // The command's own feature is the first of its three results, and the one expected at the
        // front of the caller's inputs.
        const std::string firstResult = CreateOnTheFly()->GiveMyFeature()->GetName().Str();
        user.PressOK();

        ASSERT_EQ(caller->Inputs().size(), test.inputs);
        EXPECT_EQ(caller->Inputs().front(), firstResult);
        EXPECT_THAT(NamesIn(editor->GetCSO()), IsEmpty());
        // All three results are highlighted whatever the agent took, so the loop passes each of
        // them to the stack before the caller's OK.
        EXPECT_EQ(editor->GetHSO()->GetSize(), 3);
        for (const VEKRef<VEKBaseUnknown>& path : editor->GetHSO()->GetElements())
            Stack().AppendContextualFeatures(VEKQuery<VEKPathElement>(path.Get())->GetLeaf());
        user.PressOK();
        EXPECT_EQ(Features().size() - before, test.survivors);
    }
}

TEST_F(CommandStack, AnAgentThatTakesOneMayAnswerAnotherPath)
{
    SpineCommand::options.agentBehavior = VEKAgentTakesOne;
    SpineCommand* caller = Start();
    // The agent now wants a multi-selection and is offered a spine. It answers with the holder
    // that contains Spine.2, so the holder becomes the highlighted input, and Spine.2 itself lands
    // in the current selection.
    caller->agent->SetOrderedElementType(VEKShapeType::MultiSel);
    const VEKISpecObject_var result = CreateOnTheFly()->GiveMyFeature();
    const std::string holder = build.MultiSelection({result})->GetName().Str();
    user.PressOK();

    EXPECT_THAT(caller->Inputs(), ElementsAre(holder));
    EXPECT_THAT(NamesIn(editor->GetHSO()), ElementsAre(holder));
    EXPECT_THAT(NamesIn(editor->GetCSO()), ElementsAre("Spine.2"));
}

TEST_F(CommandStack, ARefusedResultIsKeptButAReplacedOneIsRemovedAtOK)
{
    SpineCommand* caller = Start();
    CreateOnTheFly();
    user.PressOK();
    CreateOnTheFly();
    user.PressOK();

    // So far Spine.3 has replaced Spine.2 as the input. With another type ordered, the next
    // result, Spine.4, is refused. The replaced Spine.2 stays in the part until the caller's OK
    // removes it, while the refused Spine.4 is kept for good.
    caller->agent->SetOrderedElementType("TestPoint");
    CreateOnTheFly();
    user.PressOK();
    EXPECT_THAT(caller->Inputs(), ElementsAre("Spine.3"));
    EXPECT_THAT(NamesIn(editor->GetCSO()), IsEmpty());
    EXPECT_THAT(Features(), testing::Contains("Spine.2"));

    user.PressOK();
    EXPECT_THAT(Features(), testing::UnorderedElementsAre("Spine.1", "Spine.3", "Spine.4"));
}

TEST_F(CommandStack, AnEditedShapeFeatureIsCurrentOnlyWhileItsAgentJudgesTheResult)
{
    // Makes the edited type answer as a shape that is not a datum, which is the kind of feature
    // this test is about.
    struct Shape : VEKExtension<VEKIKvo3DBehavior>
    {
        HRESULT IsAShape() const override { return S_OK; }
        HRESULT IsADatum() const override { return E_FAIL; }
    };
    struct Witness : VEKPathElementAgent
    {
        Witness() : VEKPathElementAgent("Witness") {}
        // Serves as a probe: it notes which feature is current at the moment a path is offered, a
        // state that is gone again by the time the test can look.
        VEKPathElement* PrecheckPath(VEKPathElement*) override
        {
            current = dynamic_cast<SpineCommand&>(*GetFather()).GetCurrentFeature();
            return nullptr;
        }
        VEKISpecObject_var current;
    };
    VEKStartUp::Declare({.type = "ShapeSpine", .parent = "KFLSpine"});
    VEKExtend<Shape>("ShapeSpine");
    const VEKISpecObject_var edited = build.Make("ShapeSpine");
    SpineCommand* caller = Launch<SpineCommand>(nullptr, VEKCommandModeExclusive, edited);
    const auto witness = VEKMake<Witness>();
    // The caller's own agent must turn the spine down, so that the result is also offered to the
    // witness.
    caller->agent->SetOrderedElementType("TestPoint");
    caller->GetCurrentState()->AddDialogAgent(witness.Get());

    CreateOnTheFly();
    const VEKISpecObject_var current = caller->GetCurrentFeature();
    // If both were already the same feature, the comparisons after the OK would prove nothing.
    ASSERT_NE(current, edited);
    user.PressOK();
    EXPECT_EQ(witness->current, edited);
    EXPECT_EQ(caller->GetCurrentFeature(), current);
}

TEST_F(CommandStack, ASelectionWithoutAPathIsNotOffered)
{
    SpineCommand* caller = Start();
    const VEKISpecObject_var input = build.Point();
    user.Pick(input);
    SpineCommand* stacked = CreateOnTheFly();
    {
        // The cancel and the new selection share one transaction, so the caller resumes with the
        // bare feature already in the set.
        const VEKTransaction transaction;
        stacked->RequestStatusChange(VEKCommandMsgCancel);
        editor->GetCSO()->AddElement(input.Get());
    }
    // The set was given the feature itself instead of a path to it. The agent therefore keeps the
    // input picked earlier, and the element stays in the set.
    EXPECT_EQ(caller->agent->GetElementValue(), input.GetImpl());
    EXPECT_EQ(editor->GetCSO()->GetSize(), 1);
}

TEST_F(CommandStack, AnUpdateErrorSkipsOneResumptionHook)
{
    SpineCommand* caller = Start();
    for (const int error : {1, 0}) {
        CreateOnTheFly();
        // The counter has to rise while the command is still stacked, because it is looked at when
        // the caller resumes.
        VEKKFLUIStackStateCommand::UpdateErrorMS += error;
        user.PressCancel();
    }
    // The first cancel comes after the counter rose by one and gives no resumed call. The second
    // adds nothing and the call returns, so one error costs exactly one resumption.
    EXPECT_THAT(caller->calls, ElementsAre("suspended", "suspended", "resumed"));
}

TEST_F(CommandStack, TheSharedInformationObjectIsRestoredForTheCaller)
{
    info.SetFeatureId(4);
    Start();
    Request request(Request::Create, nullptr, "KFLSpine", VEKShapeCatalog, "Item");
    request.SetFeatureId(6);
    Send(request);
    EXPECT_EQ(Active()->GetCommandInfo()->GetFeatureId(), 6);
    // Changed directly while the command is stacked, to show that the caller gets back more than
    // the feature id that the request had overwritten.
    info.SetContextualAgregMode(VEKKFLUIStateCmdInfo::NotAggregated);

    user.PressCancel();
    EXPECT_EQ(info.GetFeatureId(), 4);
    EXPECT_EQ(info.GetContextualAgregMode(), VEKKFLUIStateCmdInfo::Aggregated);
}

TEST_F(CommandStack, TheInformationObjectOfACommandThatEndedIsNotUsed)
{
    {
        const VEKTransaction transaction;
        // Both the object and the command that lent it end with this block, while the stack was
        // given only a plain pointer. The stack has to forget the object together with its lender.
        const auto own = std::make_unique<VEKKFLUIStateCmdInfo>();
        const auto lender = VEKMake<VEKCommand>();
        VEKGuiCommandStack::Instance(lender.Get(), own.get());
    }
    // The null means that this caller lends no information object either, yet the command stacked
    // on it must still have one.
    Start(nullptr);
    ASSERT_NE(CreateOnTheFly()->GetCommandInfo(), nullptr);
    user.PressOK();
    EXPECT_EQ(user.TextOf("Input"), "Spine.2");
}

TEST_F(CommandStack, RequestsThatLeadNowhereStartNothing)
{
    const VEKISpecObject_var removed = build.Make("KFLSpine", VEKBodyBuilder::Point({0, 0, 0}));
    VEKPyvUtilitiesServices::Remove(removed);
    SpineCommand* caller = Start();
    Request byClass(Request::Create, nullptr, "KFLSpine", "");
    byClass.SetStartCLSID(GUID());
    // All requests go to the same caller in turn, so any that started a command would show at once
    // as a different active command.
    for (const Request& request :
         {Request(Request::Create, nullptr, "KFLNoSuchType", ""),
          Request(Request::Create, nullptr, "KFLSpine", "Other.feat", ""), byClass,
          Request(Request::Edit, nullptr, "KFLSpine", ""), Request(Request::Edit, build.Point(), "KFLSpine", ""),
          Request(Request::Edit, removed, "KFLSpine", ""), Request(2, caller->GiveMyFeature(), "KFLSpine", "")}) {
        Send(request);
        EXPECT_EQ(Active(), caller);
    }
    {
        const VEKTransaction transaction;
        // A notification may also arrive with no request in it at all.
        VEKGuiCommandStackNotification bare(nullptr, VEKNotificationDeleteOff);
        caller->field->SendNotification(caller->field, &bare);
    }
    EXPECT_EQ(Active(), caller);
    // The caller was not even suspended, so the requests are turned down before the stack touches
    // it.
    EXPECT_THAT(caller->calls, IsEmpty());
}

TEST_F(CommandStack, ACommandWhoseFeatureWentBeforeItsTurnNeverStarts)
{
    SpineCommand* caller = Start();
    const VEKISpecObject_var doomed = build.Make("KFLSpine", VEKBodyBuilder::Point({0, 0, 0}));
    {
        const VEKTransaction transaction;
        new SpineCommand(nullptr, VEKCommandModeStacked, doomed);
        new SpineCommand(nullptr, VEKCommandModeStacked, build.Make("KFLSpine", VEKBodyBuilder::Point({1, 0, 0})));
    }
    // The size counts the caller and the one stacked command that has started; the command of the
    // doomed feature still waits for its turn.
    EXPECT_EQ(Stack().GetSize(), 2);
    {
        const VEKTransaction transaction;
        VEKPyvUtilitiesServices::Remove(doomed);
    }
    ASSERT_TRUE(user.PressOK("SpinePanel"));
    EXPECT_EQ(Active(), caller);
    // One line remains for the running caller although the panel shows none, so a size of 1 means
    // that nothing is stacked.
    EXPECT_EQ(Stack().GetSize(), 1);
    EXPECT_THAT(user.PanelNames(), ElementsAre("SpinePanel"));
    EXPECT_THAT(caller->calls, ElementsAre("suspended", "resumed"));

    // Asked for from the field while the geometry filter is on, it gives the filter back though it never starts.
    VEKCheckHeader* filter = VEKOznSelectionModeHeader::Find("USMHGeometry");
    // Set without notifying, so only the state of the filter is prepared here.
    filter->SetCheck(1, VEKCheckHeader::Silently);
    const VEKISpecObject_var edited = build.Make("KFLSpine", VEKBodyBuilder::Point({2, 0, 0}));
    {
        const VEKTransaction transaction;
        Send({Request::Edit, edited, "KFLSpine", ""});
        // The command asked for has not had its turn yet, because this outer transaction is still
        // open.
        VEKPyvUtilitiesServices::Remove(edited);
    }
    EXPECT_EQ(Active(), caller);
    EXPECT_TRUE(filter->IsChecked());
    EXPECT_THAT(caller->calls, ElementsAre("suspended", "resumed", "suspended", "resumed"));
}

TEST_F(CommandStack, WhatAStackedCommandHighlightsAsItIsBuiltGoesWithIt)
{
    Start();
    HighlightingSpineCommand::shown = build.Point();
    {
        const VEKTransaction transaction;
        new HighlightingSpineCommand(nullptr, VEKCommandModeStacked);
    }
    HighlightingSpineCommand::shown = nullptr;
    // Proves that the highlight made during construction arrived, or the empty set after the
    // cancel would mean nothing.
    ASSERT_THAT(NamesIn(editor->GetHSO()), ElementsAre("Point.1"));
    ASSERT_TRUE(user.PressCancel());
    EXPECT_THAT(NamesIn(editor->GetHSO()), IsEmpty());
}

TEST_F(CommandStack, ACommandWhoseFeatureWentWhileItWaitedLeavesNoStateBehind)
{
    SpineCommand* caller = Start();
    SpineCommand* middle = CreateOnTheFly();
    CreateOnTheFly();
    // Two states wait, those of the caller and of the middle command; the third command is the one
    // running.
    ASSERT_EQ(Stack().GiveStateList().Size(), 2);
    {
        const VEKTransaction transaction;
        VEKPyvUtilitiesServices::Remove(middle->GiveMyFeature());
    }
    // One OK leads from the third command straight to the caller. The middle one cannot resume
    // without its feature, so its state and its line go too, and the size drops to 1.
    ASSERT_TRUE(user.PressOK("SpinePanel"));
    EXPECT_EQ(Active(), caller);
    EXPECT_THAT(Stack().GiveStateList(), IsEmpty());
    EXPECT_EQ(Stack().GetSize(), 1);
}

TEST_F(CommandStack, OnlyAnInvertedSubElementIsEditedAsALocalInverse)
{
    struct RunInverse : VEKExtension<VEKIKFLRunCommand>
    {
        // Creation gives no command, so a command that starts in this test can only come from the
        // edition.
        VEKCommand* RunCreationCommand(VEKKFLUIStateCmdInfo*, const VEKString&, int, int) override { return nullptr; }
        VEKCommand* RunEditionCommand(const VEKISpecObject_var& feature, const VEKString&, int, int) override
        {
            return new SpineCommand(nullptr, VEKCommandModeStacked, feature);
        }
    };
    VEKExtend<RunInverse>(VEKShapeType::InverseLocal);
    const SpineCommand* caller = Start();
    const VEKISpecObject_var edge = PartBuilder::BRep(build.Box(), 1);

    Send({Request::Edit, edge, "", ""});
    EXPECT_EQ(Active(), caller);
    // The same request started nothing before this; the attribute is all that differs when it is
    // sent again.
    VEKISpecAttrAccess_var(edge)->SetInteger(VEKShapeAttr::InverseMode, VEKKvoBRepServices::Inverted);
    Send({Request::Edit, edge, "", ""});
    EXPECT_EQ(Active()->GiveMyFeature(), edge);
}

TEST_F(CommandStack, TheCallersPartStandsInWhenTheEditorIsElsewhere)
{
    Start();
    // A path holding only the first element of the active object, so the current part cannot be
    // found from it and has to come from the caller.
    const VEKPathElement outside(editor->GetUIActiveObject()[0]);
    editor->SetUIActiveObject(&outside);
    Send({Request::Create, nullptr, "KFLSpine", ""});
    EXPECT_EQ(StackLines().size(), 2U);
    EXPECT_EQ(Active()->GetPart(), part);
    EXPECT_EQ(VEKGuiBasicUtilitiesServices::GetCurrentPart(), part);

    user.PressCancel();
    user.PressCancel();
    // Standing in for the editor sets a working path, which must not outlive the chain.
    EXPECT_EQ(VEKGuiBasicUtilitiesServices::GetWorkingPath(), nullptr);
}

TEST_F(CommandStack, ALineWithoutAFeatureShowsItsStartUpItsTitleOrItsName)
{
    VEKStartUp::Declare(
        {.type = "KFLMidpoint", .parent = "KFLSpine", .catalog = "AlignmentCatalog.feat", .baseName = "Midpoint"});
    Start();
    // Each row gives a type, a class name and the expected line. A known start-up shows its base
    // name, another class its title or else its bare name, and no name at all reads Unknown. In
    // the last row type and class name differ, and the line follows the class name.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {nullptr, "KFLSpine", "_Spine_"},          {nullptr, "VEKKFLUIMultiplePlane", "_Planes Between_"},
        {nullptr, "Whatever", "_Whatever_"},       {nullptr, nullptr, "_Unknown_"},
        {"KFLSpine", "KFLMidpoint", "_Midpoint_"},
    };
    for (const auto& [type, className, line] : cases) {
        SpineCommand::options = {.type = type, .className = className};
        CreateOnTheFly();
        EXPECT_THAT(StackLines(), ElementsAre("Spine.1", line));
        user.PressCancel();
    }
}

TEST_F(CommandStack, ThePanelCanBeWithheldClosedOrSparedALine)
{
    Start()->SetStackPanelAvailability(VEKFalse);
    CreateOnTheFly();
    EXPECT_THAT(StackLines(), IsEmpty());

    Start();
    SpineCommand::options.behavior = VEKGuiCommandStack::TakesNoLine;
    CreateOnTheFly();
    // The command runs without a line, so the size still counts the caller alone. The next command
    // takes one, which brings the lines to two although two commands are stacked.
    EXPECT_EQ(Stack().GetSize(), 1);
    SpineCommand::options.behavior = 0;
    CreateOnTheFly();
    EXPECT_EQ(StackLines().size(), 2U);
    // Closing the panel only takes the lines away; both stacked commands go on and need a cancel
    // each.
    user.PressWindowClose("CommandStackPanel");
    EXPECT_THAT(StackLines(), IsEmpty());

    user.PressCancel();
    user.PressCancel();
    EXPECT_EQ(Stack().GetSize(), 1);
}

TEST_F(CommandStack, TheLinesFillThePanel)
{
    // A child fills its container when it is attached at tabulations 0 and 1 in both directions,
    // which means on all four sides. The contains check must come first, since at throws for a
    // missing line.
    const auto fills = [](const VEKDialog* container, const VEKDialog* child) {
        const auto& outer = dynamic_cast<const VEKDlgContainer&>(*container);
        for (const auto* lines : {&outer.GetHorizontalTabulations(), &outer.GetVerticalTabulations()})
            for (const int line : {0, 1})
                if (!lines->contains(line) ||
                    std::ranges::find(lines->at(line).widgets, child) == lines->at(line).widgets.end())
                    return false;
        return true;
    };
    Start();
    CreateOnTheFly();
    const VEKDialog* panel = user.Find("CommandStackPanel");
    // Without these guards a missing widget would be passed to the lambda and dereferenced there.
    ASSERT_NE(panel, nullptr);
    const VEKDialog* frame = user.Find("CommandStackPanel.frameGene");
    ASSERT_NE(frame, nullptr);
    // The frame holds the view of the lines alone.
    const auto* view = dynamic_cast<const VEKGraphView*>(frame->GetChildFromChildNumber(0));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(fills(panel, frame));
    EXPECT_TRUE(fills(frame, view));
}

TEST_F(CommandStack, EachLineAndEachLevelStandsFourPixelsPastTheIconBefore)
{
    Start();
    CreateOnTheFly();
    CreateOnTheFly();
    const auto* view =
        VEKApplicationFrame::FindMainWindow()->FindWidget<VEKGraphView>("CommandStackPanel.entriesviewer");
    ASSERT_NE(view, nullptr);
    // Each step is 22 + 4 = 26 pixels to the right and down, so the third icon stands at 2 * 26 =
    // 52.
    std::vector<std::pair<int, int>> places;
    for (const VEKGraphViewer::Row& row : view->GetViewer()->GetShownRows())
        places.emplace_back(row.left, row.top);
    // An icon is 22 pixels wide and high.
    EXPECT_THAT(places, ElementsAre(Pair(0, 0), Pair(26, 26), Pair(52, 52)));
}

TEST_F(CommandStack, ThreeLevelsAreZoomedOutToFitTheFiftyPixelsOfTheView)
{
    Start();
    CreateOnTheFly();
    const auto* view =
        VEKApplicationFrame::FindMainWindow()->FindWidget<VEKGraphView>("CommandStackPanel.entriesviewer");
    ASSERT_NE(view, nullptr);
    // Lines that fit are not enlarged: 48 of the 50 pixels leave the zoom at 1, not at 50 / 48.
    EXPECT_EQ(view->GetViewer()->GetZoom(), 1) << "two levels end at 48 pixels";
    CreateOnTheFly();
    // The lowest icon ends 52 + 22 pixels down; the texts are short enough for the width.
    EXPECT_DOUBLE_EQ(view->GetViewer()->GetZoom(), 50.0 / 74);
}

TEST_F(CommandStack, TheGeometryFilterIsOffOnlyWhileTheStackedCommandIsMade)
{
    VEKCheckHeader* filter = VEKOznSelectionModeHeader::Find("USMHGeometry");
    std::vector<bool> states;
    VEKEventSubscriber watcher;
    watcher.AddCallback(filter, VEKCheckHeader::CHECK_CHANGED,
                        [&](const VEKEvent&) { states.push_back(filter->IsChecked()); });
    Start();
    CreateOnTheFly();
    EXPECT_THAT(states, IsEmpty());

    // Silent, so that the watcher does not record it. The two changes seen afterwards are then the
    // stack's own, off and on again.
    filter->SetCheck(1, VEKCheckHeader::Silently);
    CreateOnTheFly();
    EXPECT_THAT(states, ElementsAre(false, true));
}

TEST_F(CommandStack, TheActiveObjectComesBackAfterAChangeOfWorkbench)
{
    const VEKPathElement before = editor->GetUIActiveObject();
    // Makes each command started from here on move the active object, which the check before the
    // OK confirms.
    SpineCommand::options.workbenchObject = build.Point().GetImpl();
    for (const bool callerGoes : {false, true}) {
        SpineCommand* caller = Start();
        CreateOnTheFly();
        EXPECT_NE(editor->GetUIActiveObject(), before);
        // In the second round the caller has lost its feature and cannot take over, yet the active
        // object must still come back.
        if (callerGoes) {
            const VEKTransaction transaction;
            VEKPyvUtilitiesServices::Remove(caller->GiveMyFeature());
        }
        user.PressOK();
        EXPECT_EQ(editor->GetUIActiveObject(), before);
    }
}

TEST_F(CommandStack, WithoutStoredUndoAStackedCommandLeavesOnlyItsMark)
{
    for (const auto& [store, left] : {std::pair(VEKTrue, 3), {VEKFalse, 1}}) {
        Start()->StoreUndoFromStackedCommands(store);
        // Taken after the caller has started, so that its own undo steps stay out of the
        // difference.
        const int before = UndoCount();
        CreateOnTheFly()->AddLocalUndo(VEKMake<VEKCommandGlobalUndo>().Get(), 0);
        user.PressOK();
        EXPECT_EQ(UndoCount() - before, left);
    }
}

TEST_F(CommandStack, AnalysesFollowTheFeatureAndAreUpdatedWhenTheChainEnds)
{
    // The analysis is appended under the root and the root under the part, so that the commands
    // can find it from the part.
    const VEKISpecObject_var root = part->GetFeatContainer()->CreateFeature(VEKIWydDynAnalysisRootNode::StartUp);
    const VEKISpecObject_var analysis = part->GetFeatContainer()->CreateFeature(VEKIWydDynAnalysis::StartUp);
    VEKIDescendants_var(part)->Append(root);
    VEKIDescendants_var(root)->Append(analysis);
    const VEKIAnalysisSelection_var selection = part->GetFeatContainer();

    const VEKISpecObject_var feature = Start()->GiveMyFeature();
    CreateOnTheFly();
    user.PressOK();
    EXPECT_TRUE(selection->IsAnalysed(feature));
    // After the stacked command's OK the caller's feature is still being analysed and the update
    // is still due. It comes with the caller's own OK, which also ends the analysis of the
    // feature.
    EXPECT_FALSE(analysis->IsUpToDate());
    user.PressOK();
    EXPECT_FALSE(selection->IsAnalysed(feature));
    EXPECT_TRUE(analysis->IsUpToDate());
}

TEST_F(CommandStack, ClosingTheWindowEndsEveryStackedCommand)
{
    // Held weakly, since the window takes the commands and the stack down with it and the test has
    // to see them gone.
    const VEKWeak<SpineCommand> first = Start();
    user.Pick(build.Point());
    CreateOnTheFly();
    CreateOnTheFly();
    const VEKWeak<VEKGuiCommandStack> stack = &Stack();
    user.CloseWindow();
    EXPECT_FALSE(first);
    EXPECT_FALSE(stack);
    EXPECT_THAT(user.PanelNames(), IsEmpty());
}

TEST_F(CommandStack, AChainInAnotherWindowLeavesThisOneItsFeatures)
{
    const SpineCommand* caller = Start();
    CreateOnTheFly();
    OpenPartWindow("Part2");
    // This caller ends with nothing stacked on it, while the first window still has a waiting one.
    // Its end must not disturb the features and the agent that wait there.
    Start();
    ASSERT_TRUE(user.PressOK());

    user.SwitchTo(window);
    ASSERT_TRUE(user.PressOK());
    EXPECT_THAT(caller->Inputs(), ElementsAre("Spine.2"));
    user.PressOK();
    EXPECT_THAT(Features(), testing::UnorderedElementsAre("Spine.1", "Spine.2"));
    EXPECT_EQ(user.Find("CommandStackPanel"), nullptr);
}

TEST_F(CommandStack, StackingGoesOnWhenThePanelLosesItsGraphOrEnds)
{
    const SpineCommand* caller = Start();
    // The first round ends only the view inside the panel, the second the whole panel. The count
    // of lines has to stay right in both, because unstacking relies on it and not on the widgets.
    for (const char* ending : {"CommandStackPanel.entriesviewer", "CommandStackPanel"}) {
        CreateOnTheFly();
        {
            const VEKTransaction transaction;
            MainWindow()->FindWidget(ending)->RequestDelayedDestruction();
        }
        user.PressOK("SpinePanel");
        EXPECT_EQ(Active(), caller);
        EXPECT_EQ(Stack().GetSize(), 1);
    }
}

TEST(CommandStackAlone, CountsItsLinesWithoutAMainWindowAndOutlivesAState)
{
    // Held weakly because the stack ends by itself when the last line is taken off.
    const VEKWeak<VEKGuiCommandStack> stack = VEKGuiCommandStack::Instance(nullptr, nullptr);
    EXPECT_NE(VEKCommandHeader::GetHeaderFromList("VEKTorvaneSetCurrentWS"), nullptr);
    stack->Increase(nullptr, 1, "First", nullptr, 0);
    stack->Increase(nullptr, 0, "Second", nullptr, 0);
    {
        const VEKTransaction transaction;
        auto* command = new SpineCommand(nullptr);
        stack->Increase(command->GetInitialPanelState("Waiting"), nullptr);
        // The state handed over belongs to this command, so the stack must drop it when the
        // command ends; no agent may be left waiting.
        command->RequestDelayedDestruction();
    }
    EXPECT_THAT(stack->GetWaitingAgents(), IsEmpty());

    // The ended command's state counts for nothing, so only the two named lines are left, and the
    // size goes to 1 and then to 0.
    for (const int left : {1, 0}) {
        const VEKTransaction transaction;
        ASSERT_TRUE(stack);
        stack->Decrease(0);
        EXPECT_EQ(stack->GetSize(), left);
    }
    EXPECT_FALSE(stack);
}

} // namespace
