/*
 * Drives, through the user interface, the resolution of results that are in several separate
 * pieces. A test usually makes such a result, confirms a BareCommand on it, and answers the panel
 * of the VEKKFLUINonConnex command that then starts on top. Chain() shows which commands are still
 * waiting, and an empty chain means that the resolution and the command that asked for it have
 * both ended. EachChoice runs the same two tests for each button of the panel. The other tests
 * cover results that need no question, giving up, results removed meanwhile, and commands that use
 * VEKSurfacicConnexityManager directly.
 */
#include "FeatureSession.h"

#include <commands/VEKCommandSelector.h>
#include <foundation/VEKScopeExit.h>
#include <model/VEKStartUp.h>
#include <quorlith/commands/VEKKFLUINonConnex.h>
#include <quorlith/commands/VEKSurfacicConnexityManager.h>
#include <quorlith/workbench/VEKIKFLRunCommand.h>
#include <scene/VEKHSO.h>
#include <shape/VEKIKFLTrim.h>
#include <shape/VEKIVopPartInfrastructureSettingAtt.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shell/VEKCommandHeader.h>
#include <topology/VEKModelerFaults.h>
#include <widgets/VEKDlgTabContainer.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Points = VEKBodyBuilder::Points;

class NonConnex : public FeatureSession
{
protected:
    /// Points at x = 0, 10, 20... and a line from the first of them to the reference.
    std::pair<Feature, Feature> ResultAndUser(int pieces = 3)
    {
        const Feature result = build.Make("Scattered", Pieces(pieces));
        // The line gives the result a user, so that a test can see whether its first input is
        // moved to the new feature.
        return {result, build.Line(result, reference)};
    }

    void Confirm(const Feature& result)
    {
        // The command is created with info, so flags set there beforehand apply to this check.
        Create(result);
        ASSERT_TRUE(user.PressOK());
    }

    /// Each way keeps the second piece, except the last, which keeps them all.
    void Resolve(const std::string& choice, const Feature& result)
    {
        user.Click(choice);
        ASSERT_TRUE(user.PressOK());
        // Near still needs the reference element and Extract the piece to keep, each followed by a
        // second OK; the other two choices are complete after the first. The result is read only
        // for Extract, so callers may pass null with the rest.
        if (choice == "Near") {
            ASSERT_TRUE(user.Pick(reference) && user.PressOK());
        } else if (choice == "Extract") {
            // Vertices count from 1 here, so this picks the piece at x = 10, the same one that
            // Near finds from the reference.
            ASSERT_TRUE(user.Pick(PartBuilder::PathOf(result, PartBuilder::Access(result, 0, 2))) && user.PressOK());
        }
    }

    // Lists the commands from the outermost to the one on top, which is the one the user is
    // answering; those before it wait.
    static Names Chain()
    {
        Names names;
        for (const VEKCommand* command : VEKCommandSelector::GetCurrent().GetCommands())
            names.push_back(command->GetName().Str());
        return names;
    }

    // Nearest to the piece at x = 10: the squared distances from x = 0, 10 and 20 are 122, 2 and
    // 82. Moving this point changes which piece Near keeps.
    const Feature reference = build.Point({11, 1, 0});
};

// What a button is expected to leave behind: the start of the name of the line's first input, the
// x of the line's first vertex, and whether the original result stays shown.
struct Choice
{
    const char* button;
    const char* newInput;
    double firstX;
    bool resultShown;
};

class EachChoice : public NonConnex, public testing::WithParamInterface<Choice>
{
protected:
    void ExpectResolved(const Feature& result, const Feature& line)
    {
        // Only the start is compared, because new features get a number, as in Near.1 or
        // Extract.2.
        EXPECT_THAT(InputOf(line, "First"), testing::StartsWith(GetParam().newInput));
        EXPECT_TRUE(line->IsUpToDate());
        // The line begins at its first input, so this x tells which piece it now rests on.
        EXPECT_EQ(VerticesOf(line).front().x, GetParam().firstX);
        EXPECT_EQ(PartBuilder::IsShown(result), GetParam().resultShown);
        // Any temporary display given to the result during the resolution must have been taken
        // back.
        EXPECT_FALSE(HasTemporaryProperties(result));
    }
};

TEST_P(EachChoice, ResolvesOneResultWithoutAQuestion)
{
    const auto [result, line] = ResultAndUser();
    Confirm(result);
    // A single result goes straight to the panel; the message box appears only when there are
    // several.
    EXPECT_THAT(user.TakeBoxes(), IsEmpty());
    EXPECT_THAT(Chain(), ElementsAre("Bare", "VEKKFLUINonConnex"));

    Resolve(GetParam().button, result);
    ExpectResolved(result, line);
    EXPECT_THAT(Chain(), IsEmpty());
    // The information object outlives the command, so the insertion mode must be back at 0 for
    // whoever uses it next.
    EXPECT_EQ(info.GetInsertAfterCurrentFeatMode(), 0);
}

TEST_P(EachChoice, ResolvesThreeResultsInTheirOrder)
{
    // The piece counts 2, 3 and 4 differ so that each panel can be matched to its result by the
    // number it shows.
    const std::pair<Feature, Feature> results[] = {ResultAndUser(2), ResultAndUser(3), ResultAndUser(4)};
    // The lone point is in one piece and must be passed over, which is why the box counts 3
    // results and not 4.
    Confirm(build.MultiSelection({results[0].first, results[1].first, build.Point(), results[2].first}));
    EXPECT_THAT(user.TakeBoxes().at(0).text.Str(), testing::StartsWith("3 results"));
    // The commands are stacked in reverse: the one for the first result is on top and is answered
    // first, while the third result's waits deepest.
    EXPECT_THAT(Chain(), ElementsAre("Bare", "VEKKFLUINonConnex.3", "VEKKFLUINonConnex.2", "VEKKFLUINonConnex"));
    EXPECT_EQ(user.TextOf("FrameOfChoice.LabelOfText3"), "What do you want to keep?");

    const Names panels{"OrientsPanel", "OrientsPanel.2", "OrientsPanel.3"};
    for (std::size_t i = 0; i < panels.size(); ++i) {
        EXPECT_EQ(user.PanelNames().at(0), panels[i]);
        // For i = 0 the panel must announce 2 pieces, for i = 2 it must announce 4, which shows
        // that the results come in their given order.
        EXPECT_EQ(user.TextOf("LabelOfText2"), std::to_string(i + 2) + " separate pieces.");
        EXPECT_TRUE(user.IsChecked(i == 0 ? "Near" : GetParam().button)); // The part remembers the choice.
        Resolve(GetParam().button, results[i].first);
    }
    for (const auto& [result, line] : results)
        ExpectResolved(result, line);
    EXPECT_THAT(Chain(), IsEmpty());
}

// No leaves the line on the scattered result, which starts at x = 0, and is the one choice that
// keeps the result shown. ExtractAll also gives 0, but because the line moves to the extract of
// the first piece.
INSTANTIATE_TEST_SUITE_P(NonConnex, EachChoice,
                         testing::Values(Choice{"Near", "Near", 10, false}, Choice{"Extract", "Extract", 10, false},
                                         Choice{"No", "Scattered", 0, true}, Choice{"ExtractAll", "Extract", 0, false}),
                         [](const auto& test) { return test.param.button; });

TEST_F(NonConnex, AnswerNoEndsTheCommandWithItsResultsAsTheyAre)
{
    // The answer is set up beforehand, since the box is raised and answered within PressOK().
    user.Answer(VEKDlgNotify::AnswerNo);
    const VEKWeak command = Create(nullptr);
    // Two results are needed, as one alone raises no box to answer.
    command->results = {ResultAndUser().first, ResultAndUser().first};
    user.PressOK();
    EXPECT_EQ(user.TakeBoxes().size(), 1U);
    EXPECT_THAT(Chain(), IsEmpty());
    EXPECT_EQ(MainWindow()->FindWidget("Notify"), nullptr);
}

TEST_F(NonConnex, ACommandCheckingItselfIsAnsweredSuccessWhetherOrNotAResolutionStarts)
{
    const VEKWeak command = Create(nullptr);
    // The check answers S_OK for a point in one piece and for a result in three, so the return
    // value does not tell whether a resolution started; only the chain does.
    EXPECT_EQ(command->CheckConnexity(build.Point()), S_OK);
    EXPECT_THAT(Chain(), ElementsAre("Bare"));
    {
        const VEKTransaction transaction;
        EXPECT_EQ(command->CheckConnexity(ResultAndUser().first), S_OK);
    }
    EXPECT_THAT(Chain(), ElementsAre("Bare", "VEKKFLUINonConnex"));
}

// Makes a trim report a chosen mode. The mode is static so that a test can change it after the
// extension has been registered.
struct TrimInPieces : VEKExtension<VEKIKFLTrim>
{
    HRESULT GetMode(int& oMode) const override { return oMode = mode, S_OK; }
    static inline int mode = Pieces;
};

TEST_F(NonConnex, NothingIsAskedOfAResultThatIsMeantToBeInPiecesOrWhenTheCheckIsOff)
{
    VEKExtend<TrimInPieces>("Trim");
    const Feature trim = build.Make("Trim", Pieces(2));
    Confirm(trim);
    EXPECT_THAT(Chain(), IsEmpty());

    // The trim no longer claims to be meant in pieces, so only the skipped check can explain the
    // empty chain that follows.
    TrimInPieces::mode = VEKIKFLTrim::Standard;
    info.SetConnexityCheckStatus(Info::SkipConnexityCheck);
    Confirm(trim);
    EXPECT_THAT(Chain(), IsEmpty());

    // An edition gets no information object, so the skip does not apply and the same trim is now
    // asked about. This shows that the two silent cases above were not silent for some other
    // reason.
    Edit(trim);
    user.PressOK();
    EXPECT_THAT(Chain(), ElementsAre("Bare", "VEKKFLUINonConnex"));
}

TEST_F(NonConnex, ASingleResultBesideTheFeatureIsLeftToTheFeaturesOwnCheck)
{
    // The command's feature is a connected point and the scattered result is a different one; with
    // one entry in the list, that entry is not resolved.
    const VEKWeak command = Create(build.Point());
    command->results = {ResultAndUser().first};
    user.PressOK();
    EXPECT_THAT(Chain(), IsEmpty());
}

TEST_F(NonConnex, ExtractAllTakesSurfacesFirstAndPassesOverAPieceThatFails)
{
    // Each square lies at its own height z, which later identifies the extract made from it.
    const auto square = [](double z) { return VEKBodyBuilder::Polygon({{0, 0, z}, {1, 0, z}, {1, 1, z}, {0, 1, z}}); };
    const Points wire{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    Confirm(build.Make("Scattered",
                       VEKBodyBuilder::Join({VEKBodyBuilder::Polyline(wire), square(1), square(2), square(3)})));
    // The injected fault makes one piece fail: the extracts kept lie at z = 1 and z = 3, so
    // square(2) is the one passed over.
    VEKModelerFaults::Raise(VEKModelerCall::CenterOfGravity, 1);
    Resolve("ExtractAll", nullptr);

    // The numbering has no gap for the failed piece, and the wire comes last as Extract.3 although
    // it was joined first.
    EXPECT_THAT(Selected(), ElementsAre("Extract.1", "Extract.2", "Extract.3"));
    EXPECT_EQ(VerticesOf(build.Find("Extract.1")).front().z, 1);
    EXPECT_EQ(VerticesOf(build.Find("Extract.2")).front().z, 3);
    EXPECT_EQ(VerticesOf(build.Find("Extract.3")), wire);
}

TEST_F(NonConnex, ExtractAllLeavesNoCellFeatureBehindWhenNoExtractCanBeMade)
{
    // One edge and one vertex, so that cell features of both kinds would show up by name if they
    // were left behind.
    Confirm(build.Make("Scattered", VEKBodyBuilder::Join({VEKBodyBuilder::Polyline({{0, 0, 0}, {1, 0, 0}}),
                                                          VEKBodyBuilder::Point({5, 5, 5})})));
    const auto names = [&] {
        VEKListValVEKISpecObject_var members;
        part->GetFeatContainer()->ListMembers({}, members);
        std::vector<std::string> found;
        for (const VEKISpecObject_var& member : members)
            found.emplace_back(member->GetName().Str());
        return found;
    };
    // Copied by value, because the declaration it is read from is replaced on the next line and
    // must be put back afterwards.
    const VEKStartUp extract = *VEKStartUp::Find(VEKShapeType::Extract);
    // A parent that does not exist makes it impossible to create any extract.
    VEKStartUp::Declare({.type = VEKShapeType::Extract, .parent = "Undeclared"});
    // Restores the declaration on every way out of the test, since other tests need extracts too.
    const VEKScopeExit restore([&] { VEKStartUp::Declare(extract); });
    Resolve("ExtractAll", nullptr);

    EXPECT_THAT(Selected(), IsEmpty());
    // The cells featurized for the extracts go with them.
    EXPECT_THAT(names(),
                testing::Not(Contains(testing::AnyOf(testing::StartsWith("Edge."), testing::StartsWith("Vertex.")))));
}

TEST_F(NonConnex, ExtractAllComputesEachExtractThoughThePartIsUpdatedByHand)
{
    using Setting = VEKIVopPartInfrastructureSettingAtt;
    // In mode 0 the part waits for an update by hand, so an extract is up to date only if the
    // resolution computes it itself.
    VEKInstantiateComponent<Setting>(Setting::Controller)->SetUpdateMode(0);
    const Feature result = ResultAndUser().first;
    Edit(result);
    ASSERT_TRUE(user.PressOK());
    Resolve("ExtractAll", nullptr);
    for (const char* name : {"Extract.1", "Extract.2", "Extract.3"})
        EXPECT_TRUE(build.Find(name)->IsUpToDate()) << name;
}

// Replaces the workbench's way of starting commands with one that starts nothing, for creation and
// edition alike.
struct StartsNothing : VEKExtension<VEKIKFLRunCommand>
{
    VEKCommand* RunCreationCommand(Info*, const VEKString&, int, int) override { return nullptr; }
    VEKCommand* RunEditionCommand(const Feature&, const VEKString&, int, int) override { return nullptr; }
};

TEST_F(NonConnex, EveryWayOfGivingUpEndsBothCommandsAndKeepsTheResult)
{
    // The result is an extract itself, which must not be mistaken for the new feature.
    const Feature result = build.Make(VEKShapeType::Extract, Pieces(2));
    const Feature line = build.Line(result, reference);
    // The order matters: the third way needs Near to start so that it can be cancelled, while the
    // fourth registers an extension that stops it from starting.
    const std::function<bool()> ways[] = {
        [&] { return user.PressCancel(); },
        [&] { return user.PressWindowClose(); },
        [&] { return user.PressOK() && user.PressCancel(); },
        [&] { return VEKExtend<StartsNothing>("KFLNear") && user.PressOK(); },
    };
    for (const auto& giveUp : ways) {
        // The difference of the two addresses is the index of the way, from 0 to 3, which a
        // failure message then shows.
        SCOPED_TRACE(&giveUp - ways);
        Confirm(result);
        EXPECT_TRUE(giveUp());
        EXPECT_THAT(Chain(), IsEmpty());
        // The line must still rest on the original result, whichever way was taken.
        EXPECT_EQ(InputOf(line, "First"), NameOf(result));
        EXPECT_TRUE(PartBuilder::IsShown(result));
        // A near that cannot start counts as the choice No, which leaves the result to whoever waits for it.
        EXPECT_EQ(Selected(), &giveUp == &ways[3] ? Names{"Extract.1"} : Names{});
    }
}

TEST_F(NonConnex, ResultRemovedUnderThePanelOrWindowClosedIsSurvived)
{
    const Feature result = ResultAndUser().first;
    Confirm(result);
    // The panel is still open on a feature that no longer exists, and its OK must end both
    // commands all the same.
    VEKPyvUtilitiesServices::Remove(result);
    user.PressOK();
    EXPECT_THAT(Chain(), IsEmpty());

    Confirm(build.MultiSelection({ResultAndUser().first, ResultAndUser().first}));
    // This OK goes on with the first result while the second still waits, so the window closes
    // over a chain that is several commands deep.
    user.PressOK();
    user.CloseWindow();
    EXPECT_THAT(user.PanelNames(), IsEmpty());
}

TEST_F(NonConnex, ListsHighlightAndEditWhatIsBuiltOnTheResult)
{
    const Feature result = build.Make("Scattered", Pieces(3));
    Confirm(result);
    // With nothing built on the result, the list shows a placeholder line instead of being empty.
    EXPECT_THAT(user.LinesOf("PointingSpecsSelector"), ElementsAre("No feature"));
    Resolve("Near", result);

    // It has been resolved, and nothing else uses it.
    Confirm(result);
    // With a near already made and no other user left, the panel proposes No and opens on its
    // second page, counted from 0.
    EXPECT_TRUE(user.IsChecked("No"));
    EXPECT_EQ(user.Find<VEKDlgTabContainer>("TabContainer")->GetSelectedPage(), 1);
    user.DoubleClickLine("ExtractsAndNearsSelector", 0);
    // The double click opened the near for edition, and its field must still name the original
    // result.
    EXPECT_EQ(user.TextOf("Element"), "Scattered.1");
    // This OK ends the edition and brings the panel back; the next one accepts No and ends the
    // panel.
    user.PressOK();
    EXPECT_EQ(user.PanelNames().at(0), "OrientsPanel");
    user.PressOK();

    // A line made after the resolution uses the scattered result again, so it has to appear in the
    // list of what points at it.
    EXPECT_TRUE(user.Start("VEKTorvaneLine") && user.Pick(result) && user.Pick(reference) && user.PressOK());
    Confirm(result);
    EXPECT_THAT(user.LinesOf("PointingSpecsSelector"), ElementsAre("Line.1"));
    user.ClickLine("ExtractsAndNearsSelector", 0);
    user.ClickLine("PointingSpecsSelector", 0);
    // The second click replaces the first highlight: the near is gone and the line alone remains.
    EXPECT_EQ(editor->GetHSO()->GetSize(), 1);
    EXPECT_TRUE(editor->GetHSO()->IsMember(PartBuilder::PathOf(build.Find("Line.1")).Get()));

    user.DoubleClickLine("PointingSpecsSelector", 0);
    // Picking the near as the line's input takes the line off the result, so the list must fall
    // back to its placeholder.
    user.Pick(build.Find("Near.1"));
    user.PressOK();
    EXPECT_THAT(user.LinesOf("PointingSpecsSelector"), ElementsAre("No feature"));

    // Editions of the near can no longer start, so the double click opens nothing, and OK must
    // still reach the panel.
    VEKExtend<StartsNothing>("KFLNear");
    user.DoubleClickLine("ExtractsAndNearsSelector", 0);
    EXPECT_TRUE(user.PressOK());
    EXPECT_THAT(Chain(), IsEmpty());
}

TEST_F(NonConnex, InAShapeBodyTheNewFeaturesFollowTheResultAndStayCurrent)
{
    build.Tool(VEKShapeType::OrderedSet);
    const Feature result = ResultAndUser(2).first;
    Edit(result);
    user.PressOK();
    Resolve("Near", result);
    // Line.1 was made before Near.1 but is listed after it: the near goes in directly behind the
    // result, ahead of the line that now uses it.
    EXPECT_THAT(build.Names(), ElementsAre("Point.1", "Scattered.1", "Near.1", "Line.1"));
    EXPECT_EQ(Current(), "Near.1");
}

TEST_F(NonConnex, ResolutionOutlivesACommandThatDoesNotWaitForIt)
{
    const auto [result, line] = ResultAndUser();
    const VEKWeak command = Edit(result);
    // A command in repetition mode does not stay to wait, so its weak handle is already empty
    // after OK while the resolution carries on.
    command->SetRepetitionMode(true);
    user.PressOK();
    EXPECT_FALSE(command);
    Resolve("Near", result);
    EXPECT_EQ(InputOf(line, "First"), "Near.1");
}

TEST_F(NonConnex, ACommandThatLookedOverItsTransitionsStillWaits)
{
    struct Looking : VEKStateCommand
    {
        explicit Looking(const Feature& result) : VEKStateCommand("Looking"), result(result) {}
        void BuildGraph() override
        {
            // The transition has no condition to wait for, so the action has already run when
            // Launch returns.
            AddTransition(GetInitialState(), nullptr, Action([this] {
                              VEKDialogState* state = GetCurrentState();
                              // Runs the state's transition list to its end before the manager is
                              // used, so the manager cannot rely on finding that list at its
                              // start.
                              state->InitTransitionList();
                              while (state->GetNextTransition()) {
                              }
                              const auto manager = VEKMake<VEKSurfacicConnexityManager>(this);
                              manager->SetSpecsToManage({result});
                              manager->RunConnexity();
                              VEKDialogAgent* agent = nullptr;
                              manager->GetWaitingAgent(agent);
                              // Keeps the agent after the action returns, when the local manager
                              // is gone.
                              waiting = VEKAdopt(agent);
                          }));
        }
        Feature result;
        VEKRef<VEKDialogAgent> waiting;
    };
    const VEKWeak command = Launch<Looking>(ResultAndUser().first);
    EXPECT_THAT(Chain(), ElementsAre("Looking", "VEKKFLUINonConnex"));
    EXPECT_TRUE(command->waiting) << "its ending waits for the resolution";
    Resolve("No", nullptr);
}

TEST_F(NonConnex, WaitingStateWithoutAnActionStillLeadsToTheEnd)
{
    struct Checking : VEKStateCommand
    {
        explicit Checking(const Feature& result) : VEKStateCommand("Checking"), result(result) {}
        void BuildGraph() override
        {
            AddTransition(GetInitialState(), nullptr, Action([this] {
                              const auto manager = VEKMake<VEKSurfacicConnexityManager>(this);
                              // The null entry must be passed over without hindering the
                              // resolution of the result after it.
                              manager->SetSpecsToManage({nullptr, result});
                              manager->RunConnexity();
                              VEKDialogAgent* agent = nullptr;
                              manager->GetWaitingAgent(agent);
                              waiting = VEKAdopt(agent);
                          }));
        }
        VEKStatusChangeRC Activate(VEKCommand* from, VEKNotification* notification) override
        {
            // This command has no action on its waiting state, so it accepts the agent itself when
            // control returns; the base class then finds the way to the end open.
            if (waiting)
                waiting->Accept();
            return VEKStateCommand::Activate(from, notification);
        }
        Feature result;
        VEKRef<VEKDialogAgent> waiting;
    };
    Launch<Checking>(ResultAndUser().first);
    EXPECT_THAT(Chain(), ElementsAre("Checking", "VEKKFLUINonConnex"));
    Resolve("No", nullptr);
    EXPECT_THAT(Chain(), IsEmpty());
    // Without a command and without results there is nothing to run, and the manager says so with
    // E_FAIL.
    EXPECT_EQ(VEKMake<VEKSurfacicConnexityManager>(nullptr)->RunConnexity(), E_FAIL);
}

TEST_F(NonConnex, WhoseResultWentWhileItWaitedEndsAtItsTurn)
{
    // Each removal gets a transaction of its own, which closes when the lambda returns.
    const auto remove = [](const Feature& feature) {
        const VEKTransaction transaction;
        VEKPyvUtilitiesServices::Remove(feature);
    };
    // Under an edition of the near that its panel lists, which the user moves to another element.
    const Feature result = build.Make("Scattered", Pieces(3));
    Confirm(result);
    Resolve("Near", result);
    Confirm(result);
    ASSERT_TRUE(user.DoubleClickLine("ExtractsAndNearsSelector", 0));
    ASSERT_THAT(Chain(), ElementsAre("Bare", "VEKKFLUINonConnex", "Near"));
    // The result goes while the edition of its near is on top and its resolution waits beneath.
    remove(result);
    // The near lost its element with the result, so it needs another one before its OK can
    // succeed.
    ASSERT_TRUE(user.Pick(build.Curve({{0, 0, 0}, {1, 0, 0}})) && user.PressOK());
    EXPECT_THAT(Chain(), IsEmpty());
    EXPECT_THAT(user.PanelNames(), IsEmpty());
    EXPECT_THAT(user.StackLines(), IsEmpty());
    EXPECT_EQ(info.GetInsertAfterCurrentFeatMode(), 0);

    // Before it ever started, under the one that resolves the first result.
    const Feature first = ResultAndUser().first;
    const Feature second = ResultAndUser().first;
    Confirm(build.MultiSelection({first, second}));
    // The second resolution is still waiting below the first, so it finds its result gone only
    // when its turn comes.
    remove(second);
    // Ending the first must carry on through the second without showing a panel for it, and end
    // the waiting command as well.
    Resolve("No", first);
    EXPECT_THAT(Chain(), IsEmpty());
    EXPECT_THAT(user.PanelNames(), IsEmpty());
    EXPECT_FALSE(HasTemporaryProperties(first));

    // Removed in the same action as the OK that asked for its resolution, so that no resolution of the chain starts:
    // the command that asked hands on its information object as it was.
    const Feature alone = ResultAndUser().first;
    Create(alone);
    {
        const VEKTransaction transaction;
        ASSERT_TRUE(user.PressOK());
        VEKPyvUtilitiesServices::Remove(alone);
    }
    EXPECT_THAT(Chain(), IsEmpty());
    EXPECT_THAT(user.PanelNames(), IsEmpty());
    EXPECT_EQ(info.GetInsertAfterCurrentFeatMode(), 0);
}

// The user cancels the resolution of an intersection that was made on the fly for the extrusion's profiles.
TEST_F(NonConnex, CancelledHandsNothingPickedUnderItToTheCommandThatWaits)
{
    const Feature profile = build.Curve({{0, 0, 0}, {10, 0, 0}});
    // The zigzag crosses y = 1 twice, at x = 1.2 on the way up and x = 2.8 on the way down, so the
    // intersection with the straight curve is two separate points.
    const Feature zigzag = build.Curve({{0, -5, 0}, {2, 5, 0}, {4, -5, 0}});
    const Feature across = build.Curve({{-1, 1, 0}, {20, 1, 0}});
    ASSERT_TRUE(user.Start("VEKTorvaneExtrude") && user.Pick(profile));
    ASSERT_TRUE(user.RightPick(profile) && user.Choose("Create Intersection"));
    ASSERT_TRUE(user.Pick(zigzag) && user.Pick(across) && user.PressOK());
    ASSERT_THAT(Chain(), ElementsAre("Extrude", "Intersect", "VEKKFLUINonConnex"));
    // No field takes it, so the pick selects as it would with no command: here a vertex of the profile.
    const VEKRef vertex = PartBuilder::PathOf(profile, PartBuilder::Access(profile, 0, 2));
    ASSERT_TRUE(user.Pick(vertex));

    user.PressCancel();
    // Cancelling ends the resolution and the intersection that waited for it, but not the
    // extrusion, which keeps its first profile.
    EXPECT_THAT(Chain(), ElementsAre("Extrude"));
    EXPECT_EQ(user.TextOf("Profiles.Edt"), "Curve.1");
    EXPECT_THAT(Selected(), IsEmpty());
    // The picked vertex must be neither selected nor highlighted, or the extrusion would take it
    // as input.
    EXPECT_FALSE(editor->GetHSO()->IsMember(vertex.Get()));
}

// In a shape body, the user edits a multi-selection whose two members are in pieces, keeps the nearest piece of the
// first, and cancels the resolution of the second.
TEST_F(NonConnex, CancelledLeavesSelectedWhatAnEarlierResolutionOfTheChainMade)
{
    build.Tool(VEKShapeType::OrderedSet);
    const Feature first = ResultAndUser().first;
    const Feature second = ResultAndUser().first;
    Edit(build.MultiSelection({first, second}));
    ASSERT_TRUE(user.PressOK());
    // The second result's command waits below the first one's, so the first is answered first.
    ASSERT_THAT(Chain(), ElementsAre("Bare", "VEKKFLUINonConnex.2", "VEKKFLUINonConnex"));
    Resolve("Near", first);
    ASSERT_THAT(Chain(), ElementsAre("Bare", "VEKKFLUINonConnex.2"));
    // The resolved result has been replaced by its near, while the second is still selected as it
    // was.
    ASSERT_THAT(Selected(), ElementsAre("Near.1", NameOf(second)));

    ASSERT_TRUE(user.PressCancel());
    EXPECT_THAT(Chain(), IsEmpty());
    // The cancelled resolution takes only its own result out of the selection.
    EXPECT_THAT(Selected(), ElementsAre("Near.1"));
    EXPECT_EQ(Current(), "Near.1");
}

TEST_F(NonConnex, CommandWithoutAResultEndsAtOKAndOneThatCannotBuildItsPanelAtOnce)
{
    // Starts the resolution directly from a header, so no command hands it a result and the panel
    // counts 0 pieces.
    new VEKCommandHeader("NonConnexHeader", "Quorlith", "VEKKFLUINonConnex", nullptr);
    user.Start("NonConnexHeader");
    EXPECT_EQ(user.TextOf("LabelOfText2"), "0 separate pieces.");
    EXPECT_TRUE(user.PressOK());
    EXPECT_THAT(Chain(), IsEmpty());

    part->AddAttribute("VEKKFLUINonConnexChoice", VEKAttrInteger);
    // The part remembers the last choice in this attribute. With 5 stored there the panel cannot
    // be built, and the resolution must end at once together with the command that waits for it.
    VEKISpecAttrAccess_var(part)->SetInteger("VEKKFLUINonConnexChoice", 5);
    Confirm(ResultAndUser().first);
    EXPECT_THAT(Chain(), IsEmpty());
    EXPECT_THAT(user.PanelNames(), IsEmpty());
}

} // namespace
