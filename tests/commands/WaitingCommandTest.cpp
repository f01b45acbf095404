// What becomes of a command that waits under another while its feature, its inputs or its window go.

#include "FeatureSession.h"

#include <commands/VEKCommandSelector.h>
#include <scene/VEKHSO.h>
#include <scene/VEKRecordingRender.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shell/VEKFrmLayout.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WaitingCommand : public FeatureSession
{
protected:
    static void Delete(const Feature& feature)
    {
        const VEKTransaction transaction;
        VEKPyvUtilitiesServices::Remove(feature);
    }

    static Names Chain()
    {
        Names names;
        for (const VEKCommand* command : VEKCommandSelector::GetCurrent().GetCommands())
            names.push_back(command->GetName().Str());
        return names;
    }

    Names Highlighted() const
    {
        Names names;
        for (const auto& path : editor->GetHSO()->GetElements())
            names.push_back(NameOf(VEKQuery<VEKPathElement>(path.Get())->GetLeaf()));
        return names;
    }

    static Names DrawnTexts(const VEKViewer& viewer)
    {
        VEKRecordingRender render(viewer);
        viewer.Draw(render);
        return render.GetTexts();
    }

    /// An extrusion of an edge of a square that the user removed afterwards: it still takes the edge, whose owner is
    /// gone.
    Feature ExtrusionOfAnEdgeWhoseSurfaceWent()
    {
        const Feature square = build.Surface({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
        EXPECT_TRUE(user.Start("VEKTorvaneExtrude"));
        EXPECT_TRUE(user.Pick(PartBuilder::PathOf(square, PartBuilder::Access(square, 1, 1))) && user.PressOK());
        Delete(square);
        return build.Find("Extrude.1");
    }

    /// A line whose first point is made on the fly, and that waits under the point command.
    void LineWaitingForAPoint()
    {
        ASSERT_TRUE(user.Start("VEKTorvaneLine"));
        ASSERT_TRUE(user.ChooseFromMenu("FirstPoint", "Create Point"));
        ASSERT_THAT(Chain(), ElementsAre("Line", "Point"));
    }

    /// A line waits for an intersection made on the fly, which waits for a line made on the fly. The features go
    /// while the last command runs, which then ends by OK.
    void ThreeLevels(const std::vector<const char*>& deleted)
    {
        const Feature curve = build.Curve({{0, 0, -1}, {0, 0, 1}});
        const Feature first = build.Point({1, 0, 0});
        const Feature second = build.Point({2, 0, 0});
        ASSERT_TRUE(user.Start("VEKTorvaneLine"));
        ASSERT_TRUE(user.ChooseFromMenu("FirstPoint", "Create Intersection"));
        ASSERT_TRUE(user.Pick(curve));
        ASSERT_TRUE(user.ChooseFromMenu("SecondElement", "Create Line"));
        ASSERT_THAT(Chain(), ElementsAre("Line", "Intersect", "Line"));
        for (const char* name : deleted)
            Delete(build.Find(name));
        ASSERT_TRUE(user.Pick(first) && user.Pick(second) && user.PressOK());
    }

    void FinishPoint()
    {
        ASSERT_TRUE(user.Type("X", 4));
        ASSERT_TRUE(user.PressOK());
    }
};

TEST_F(WaitingCommand, WhoseFeatureWentEndsAsByCancelAndLeavesThePartAsTheRemovalLeftIt)
{
    LineWaitingForAPoint();
    Delete(build.Find("Line.1"));
    FinishPoint();

    EXPECT_THAT(Chain(), IsEmpty());
    EXPECT_THAT(user.PanelNames(), IsEmpty());
    EXPECT_THAT(user.StackLines(), IsEmpty());
    EXPECT_THAT(Highlighted(), IsEmpty());
    EXPECT_THAT(DrawnTexts(*viewer), IsEmpty());
    EXPECT_THAT(Selected(), IsEmpty());
    EXPECT_THAT(build.Names(), ElementsAre("Point.1"));
}

TEST_F(WaitingCommand, UnderOneWhoseFeatureWentResumesWithNothingFromIt)
{
    ThreeLevels({"Intersect.1"});
    EXPECT_THAT(Chain(), ElementsAre("Line"));
    EXPECT_THAT(user.PanelNames(), ElementsAre("LinePanel"));
    EXPECT_EQ(user.TextOf("FirstPoint"), "No selection");
    EXPECT_THAT(Highlighted(), IsEmpty());
    EXPECT_THAT(build.Names(), ElementsAre("Curve.1", "Point.1", "Point.2", "Line.1", "Line.2"));
    EXPECT_TRUE(user.PressCancel());
    EXPECT_THAT(build.Names(), ElementsAre("Curve.1", "Point.1", "Point.2"));
}

TEST_F(WaitingCommand, UnderOneWhoseFeatureWentEndsTooWhenItsOwnWentAlso)
{
    ThreeLevels({"Intersect.1", "Line.1"});
    EXPECT_THAT(Chain(), IsEmpty());
    EXPECT_THAT(user.PanelNames(), IsEmpty());
    EXPECT_THAT(Highlighted(), IsEmpty());
    EXPECT_THAT(build.Names(), ElementsAre("Curve.1", "Point.1", "Point.2", "Line.2"));
}

// The user removes the feature that the running command's field shows, then asks to edit it from there.
TEST_F(WaitingCommand, AFieldThatStillShowsARemovedFeatureStartsNoEditionOfIt)
{
    const auto profile = build.Curve({{0, 0, 0}, {10, 0, 0}});
    ASSERT_TRUE(user.Start("VEKTorvaneExtrude") && user.Pick(profile) && user.PressOK());
    const Feature extrude = build.Find("Extrude.1");
    user.Start("VEKTorvaneNear");
    ASSERT_TRUE(user.Pick(extrude));
    Delete(extrude);
    EXPECT_EQ(user.TextOf("Element"), "Extrude.1");
    EXPECT_TRUE(user.ChooseFromMenu("Element", "Edit"));
    EXPECT_THAT(Chain(), ElementsAre("Near"));
}

TEST_F(WaitingCommand, WhoseInputWentResumesWithoutItsTextLabelOrHighlight)
{
    // The first point is a point that the user removes, or a vertex of a curve that the user removes, while the point
    // command runs. Or else the user removes the curve before the line stacks the point, and reframes on the vertex,
    // which highlights it by its place in the tree: that path does not pass by the curve.
    struct Removal
    {
        const char* what;
        bool isVertex;
        bool beforeThePoint;
    };
    for (const auto [what, isVertex, beforeThePoint] :
         {Removal{"a removed point", false, false}, Removal{"a vertex of a removed curve", true, false},
          Removal{"a vertex reframed on, of a curve removed before the point began", true, true}}) {
        SCOPED_TRACE(what);
        const Feature removed = isVertex ? build.Curve({{0, 5, 0}, {0, 9, 0}}) : build.Point({0, 5, 0});
        ASSERT_TRUE(user.Start("VEKTorvaneLine"));
        ASSERT_TRUE(isVertex ? user.Pick(PartBuilder::PathOf(removed, PartBuilder::Access(removed, 0, 1)))
                             : user.Pick(removed));
        ASSERT_NE(user.TextOf("FirstPoint"), "No selection");
        if (beforeThePoint) {
            Delete(removed);
            ASSERT_TRUE(user.ChooseFromMenu("FirstPoint", "Reframe On"));
        }
        ASSERT_TRUE(user.ChooseFromMenu("SecondPoint", "Create Point"));
        if (!beforeThePoint)
            Delete(removed);
        FinishPoint();
        EXPECT_THAT(Chain(), ElementsAre("Line"));
        EXPECT_EQ(user.TextOf("FirstPoint"), "No selection");
        const std::string point = user.TextOf("SecondPoint");
        EXPECT_THAT(Highlighted(), ElementsAre(point));
        EXPECT_THAT(DrawnTexts(*viewer), ElementsAre("Second point"));
        auto* line = dynamic_cast<VEKZEBUIPanelStateCmd*>(ActiveCommand());
        ASSERT_TRUE(line);
        EXPECT_EQ(InputOf(line->GiveMyFeature(), "FirstPoint"), "nothing");
        ASSERT_TRUE(user.PressCancel());
    }
}

TEST_F(WaitingCommand, WhoseEditedFeatureWasReplacedEndsAndItsUsersKeepTheReplacement)
{
    const Feature first = build.Point();
    const Feature second = build.Point({5, 0, 0});
    ASSERT_TRUE(user.Start("VEKTorvaneLine") && user.Pick(first) && user.Pick(second) && user.PressOK());
    const Feature line = build.Find("Line.1");
    ASSERT_TRUE(user.Start("VEKTorvaneLine") && user.Pick(second) && user.Pick(first) && user.PressOK());
    const Feature other = build.Find("Line.2");
    const Feature follower = build.Modifier({line});
    ASSERT_TRUE(user.DoublePick(line));
    ASSERT_TRUE(user.ChooseFromMenu("SecondPoint", "Create Point"));
    {
        const VEKTransaction transaction;
        VEKPyvUtilitiesServices::Replace(line, other);
        VEKPyvUtilitiesServices::Remove(line);
    }
    FinishPoint();
    EXPECT_THAT(Chain(), IsEmpty());
    EXPECT_THAT(user.PanelNames(), IsEmpty());
    EXPECT_EQ(InputOf(follower, "Inputs", 1), NameOf(other));
    EXPECT_THAT(build.Names(), testing::Contains("Point.3"));
}

TEST_F(WaitingCommand, ClosedWithItsWindowLeavesNothingInTheOtherWindow)
{
    LineWaitingForAPoint();
    const VEKWeak<VEKCommand> top = ActiveCommand();
    const VEKWeak<VEKFrmWindow> second = OpenPartWindow("Part2");
    user.SwitchTo(window);
    user.CloseWindow();
    EXPECT_FALSE(top);
    EXPECT_THAT(user.PanelNames(), IsEmpty());
    EXPECT_THAT(user.StackLines(), IsEmpty());
    EXPECT_THAT(DrawnTexts(*second->GetViewer()), IsEmpty());
    ASSERT_TRUE(user.Start("VEKTorvaneLine"));
    ASSERT_TRUE(user.ChooseFromMenu("FirstPoint", "Create Point"));
    EXPECT_THAT(user.StackLines(), ElementsAre("Line.1", "Point.1"));
}

TEST_F(WaitingCommand, FindsTheHighlightsItLeftWhenAStackedCommandEnds)
{
    const Feature curve = build.Curve({{0, 0, -1}, {0, 0, 1}});
    const Feature point = build.Point({0, 5, 0});
    ASSERT_TRUE(user.Start("VEKTorvaneLine") && user.Pick(point));
    for (const bool byOK : {false, true}) {
        ASSERT_TRUE(user.ChooseFromMenu("SecondPoint", "Create Intersection"));
        ASSERT_TRUE(user.Pick(curve));
        EXPECT_THAT(Highlighted(), ElementsAre("Point.1", "Curve.1"));
        if (byOK)
            ASSERT_TRUE(user.Pick(build.Plane()) && user.PressOK());
        else
            ASSERT_TRUE(user.PressCancel());
        const Names left = byOK ? Names{"Point.1", "Intersect.1"} : Names{"Point.1"};
        EXPECT_EQ(Highlighted(), left);
    }
}

// An extrusion takes an edge of each of two squares far apart, and waits; the user removes the first square.
struct RemovedWhileWaiting
{
    const char* waitsFor;
    std::function<void(SimulatedUser&, const Feature& kept)> wait;
    std::function<void(SimulatedUser&, const Feature& kept)> end;
};

void PrintTo(const RemovedWhileWaiting& removal, std::ostream* out)
{
    *out << removal.waitsFor;
}

class AnExtrusionWhoseEdgeLostItsSquare : public WaitingCommand, public testing::WithParamInterface<RemovedWhileWaiting>
{
protected:
    const Feature first = build.Surface({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    const Feature second = build.Surface({{50, 50, 0}, {60, 50, 0}, {60, 60, 0}, {50, 60, 0}});
};

TEST_P(AnExtrusionWhoseEdgeLostItsSquare, EndsWithoutThatEdge)
{
    ASSERT_TRUE(user.Start("VEKTorvaneExtrude"));
    ASSERT_TRUE(user.Pick(PartBuilder::PathOf(first, PartBuilder::Access(first, 1, 1))));
    ASSERT_TRUE(user.Pick(PartBuilder::PathOf(second, PartBuilder::Access(second, 1, 1))));
    GetParam().wait(user, second);
    ASSERT_EQ(Chain().size(), 2U);
    Delete(first);
    GetParam().end(user, second);

    EXPECT_THAT(Chain(), IsEmpty());
    const Feature extrude = build.Find("Extrude.1");
    ASSERT_TRUE(extrude);
    EXPECT_EQ(VEKISpecAttrAccess_var(extrude)->GetListSize("Profiles"), 1);
    EXPECT_EQ(InputOf(extrude, "Profiles", 1), "Edge.2");
    EXPECT_THAT(build.Names(), testing::Not(testing::Contains("Surface.1")));
}

INSTANTIATE_TEST_SUITE_P(
    WaitingCommand, AnExtrusionWhoseEdgeLostItsSquare,
    testing::Values(
        // Its result is in two pieces, so it waits for the user to choose what to do with them; the user chooses
        // nothing.
        RemovedWhileWaiting{"Resolution", [](SimulatedUser& user, const Feature&) { ASSERT_TRUE(user.PressOK()); },
                            [](SimulatedUser& user, const Feature&) {
                                user.Click("No");
                                ASSERT_TRUE(user.PressOK());
                            }},
        // The user starts a command of another kind, which ends the chain: the extrusion ends without coming back.
        RemovedWhileWaiting{"ChainReplaced", [](SimulatedUser& user, const Feature&) { ASSERT_TRUE(user.PressOK()); },
                            [](SimulatedUser& user, const Feature&) {
                                ASSERT_TRUE(user.Start("VEKTorvanePoint"));
                                ASSERT_TRUE(user.PressCancel());
                            }},
        // The removed edge is not the current line of its list, which alone is highlighted.
        RemovedWhileWaiting{"LineMadeOnTheFly",
                            [](SimulatedUser& user, const Feature&) {
                                ASSERT_TRUE(user.ChooseFromMenu("FraDirection", "Create Line"));
                            },
                            [](SimulatedUser& user, const Feature& kept) {
                                const auto corner = [&kept](int rank) {
                                    return PartBuilder::PathOf(kept, PartBuilder::Access(kept, 0, rank));
                                };
                                ASSERT_TRUE(user.Pick(corner(1)) && user.Pick(corner(3)));
                                ASSERT_TRUE(user.PressOK());
                                EXPECT_EQ(user.TextOf("Profiles.Edt"), "Surface.2\\Edge.2");
                                ASSERT_TRUE(user.PressOK());
                            }}),
    [](const auto& test) { return test.param.waitsFor; });

TEST_F(WaitingCommand, KeepsASubElementWhoseOwnerWentBeforeItBegan)
{
    const Feature extrude = ExtrusionOfAnEdgeWhoseSurfaceWent();
    const std::string orphan = InputOf(extrude, "Profiles", 1);
    ASSERT_NE(orphan, "nothing");

    ASSERT_TRUE(user.DoublePick(extrude));
    ASSERT_TRUE(user.ChooseFromMenu("FraDirection", "Create Line"));
    ASSERT_TRUE(user.PressCancel());
    EXPECT_THAT(Chain(), ElementsAre("Extrude"));
    EXPECT_EQ(InputOf(extrude, "Profiles", 1), orphan);
    ASSERT_TRUE(user.PressCancel());
}

// An edition whose activation is refused before the base's ends through Cancel without ever having started.
TEST_F(WaitingCommand, KeepsASubElementWhoseOwnerWentBeforeAnActivationThatWasRefused)
{
    struct Refused : BareCommand
    {
        using BareCommand::BareCommand;
        VEKStatusChangeRC Activate(VEKCommand*, VEKNotification*) override { return VEKStatusChangeRCAborted; }
    };
    const Feature extrude = ExtrusionOfAnEdgeWhoseSurfaceWent();
    const std::string orphan = InputOf(extrude, "Profiles", 1);
    ASSERT_NE(orphan, "nothing");

    Launch<Refused>(extrude, nullptr);
    EXPECT_THAT(Chain(), IsEmpty());
    EXPECT_EQ(InputOf(extrude, "Profiles", 1), orphan);
}

// A line starts from the vertex of a curve that goes before the line is edited, while a path to the vertex through the
// curve is still highlighted. The edition makes its second point on the fly.
TEST_F(WaitingCommand, KeepsAHighlightedSubElementWhoseOwnerWentBeforeItBegan)
{
    const Feature curve = build.Curve({{0, 5, 0}, {0, 9, 0}});
    ASSERT_TRUE(user.Start("VEKTorvaneLine") &&
                user.Pick(PartBuilder::PathOf(curve, PartBuilder::Access(curve, 0, 1))));
    ASSERT_TRUE(user.Pick(build.Point({5, 0, 0})) && user.PressOK());
    const Feature line = build.Find("Line.1");
    const std::string orphan = InputOf(line, "FirstPoint");
    const VEKRef byTheCurve = PartBuilder::PathOf(curve, VEKISpecAttrAccess_var(line)->GetSpecObject("FirstPoint", 0));
    Delete(curve);
    ASSERT_EQ(InputOf(line, "FirstPoint"), orphan);

    ASSERT_TRUE(user.DoublePick(line));
    editor->GetHSO()->AddElement(byTheCurve.Get());
    ASSERT_TRUE(user.ChooseFromMenu("SecondPoint", "Create Point"));
    FinishPoint();
    EXPECT_THAT(Chain(), ElementsAre("Line"));
    EXPECT_EQ(InputOf(line, "FirstPoint"), orphan);
    EXPECT_FALSE(editor->GetHSO()->IsMember(byTheCurve.Get()));
    ASSERT_TRUE(user.PressCancel());
    EXPECT_EQ(InputOf(line, "FirstPoint"), orphan);
}

} // namespace
