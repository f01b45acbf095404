// The whole road of a request, through the sample's commands.

#include "FeatureSession.h"

#include <model/VEKISpecScan.h>
#include <shape/VEKIKvo3DBehavior.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shell/VEKCommandHeader.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Points = VEKBodyBuilder::Points;

class Scenario : public FeatureSession
{
protected:
    // An ASSERT macro returns from this helper only, so after a failed step the calling test still
    // runs on. The helper needs an active command with the named field, and it returns to that
    // command by OK.
    void CreatePointFor(const char* field, double x)
    {
        ASSERT_TRUE(user.ChooseFromMenu(field, "Create Point"));
        ASSERT_TRUE(user.Type("X", x));
        ASSERT_TRUE(user.PressOK());
    }

    // The chain stops at the first step that answers false. EXPECT is used because an ASSERT
    // cannot stand in a function that returns a value. The result is looked up by name, so it is
    // the new line only if the part held no line before.
    Feature DrawLine(const Feature& first, const Feature& second)
    {
        EXPECT_TRUE(user.Start("VEKTorvaneLine") && user.Pick(first) && user.Pick(second) && user.PressOK());
        return build.Find("Line.1");
    }

    /// Crosses the plane z = 0 at x = 5, 15 and 25.
    Feature Zigzag() { return build.Curve({{0, 0, -1}, {10, 0, 1}, {20, 0, -1}, {30, 0, 1}}); }
};

TEST_F(Scenario, LineGetsOnePointOnTheFlyAndOnePicked)
{
    const Feature far = build.Point({0, 9, 0});
    user.Start("VEKTorvaneLine");
    // Neither point is given yet, so OK is refused.
    EXPECT_FALSE(user.PressOK());

    user.ChooseFromMenu("FirstPoint", "Create Point");
    EXPECT_THAT(user.StackLines(), ElementsAre("Line.1", "Point.2"));
    user.Type("X", 4);
    user.PressOK();
    EXPECT_EQ(user.TextOf("FirstPoint"), "Point.2");

    // After the point command ends, the next pick fills the second field, which gives (0, 9, 0) as
    // the end of the line.
    user.Pick(far);
    user.PressOK();
    EXPECT_EQ(VerticesOf(build.Find("Line.1")), (Points{{4, 0, 0}, {0, 9, 0}}));
    EXPECT_EQ(ActiveCommand(), nullptr);
    EXPECT_THAT(user.PanelNames(), IsEmpty());
}

TEST_F(Scenario, InputsThatWereGivenUpAreNotLeftInThePart)
{
    const Feature curve = build.Curve({{0, 5, 0}, {9, 5, 0}});
    user.Start("VEKTorvaneLine");
    CreatePointFor("SecondPoint", 1);
    // The second point takes the place of the first in the same field. Point.1 goes, but its
    // number is not used again, which is why Point.2 is expected below.
    CreatePointFor("SecondPoint", 2);
    user.Pick(PartBuilder::PathOf(curve, PartBuilder::Access(curve, 0, 1)));
    user.ChooseFromMenu("FirstPoint", "Remove");
    // Remove emptied the first field, so the curve's second vertex, (9, 5, 0), goes there and not
    // into the second field.
    user.Pick(PartBuilder::PathOf(curve, PartBuilder::Access(curve, 0, 2)));
    user.PressOK();

    EXPECT_THAT(build.Names(), ElementsAre("Curve.1", "Line.1", "Point.2"));
    EXPECT_EQ(VEKISpecScan_var(curve)->GetPointingFeatures().Size(), 2); // Its set, and one of the two vertices.
    EXPECT_EQ(VerticesOf(build.Find("Line.1")), (Points{{9, 5, 0}, {2, 0, 0}}));
}

TEST_F(Scenario, CancelAndClosingTheWindowLeaveNothingBehind)
{
    user.Start("VEKTorvaneLine");
    CreatePointFor("FirstPoint", 1);
    user.ChooseFromMenu("SecondPoint", "Create Intersection");
    // The first Cancel ends the stacked intersection alone and removes its feature. The line and
    // the point made for it go only with the second Cancel.
    user.PressCancel();
    EXPECT_THAT(build.Names(), ElementsAre("Line.1", "Point.1"));
    user.PressCancel();
    EXPECT_THAT(build.Names(), IsEmpty());

    user.Start("VEKTorvaneLine");
    user.ChooseFromMenu("FirstPoint", "Create Intersection");
    user.ChooseFromMenu("FirstElement", "Create Line");
    user.CloseWindow();
    EXPECT_THAT(user.PanelNames(), IsEmpty());
}

TEST_F(Scenario, LineThatCannotBeBuiltSaysWhyAndStaysOpen)
{
    const Feature point = build.Point();
    // The expectation in DrawLine holds here too: the press on OK succeeds although the line
    // fails. The box and the open panel are what show the failure.
    DrawLine(point, point);
    EXPECT_THAT(user.TakeBoxes().at(0).text.Str(), HasSubstr("must differ"));
    EXPECT_THAT(user.PanelNames(), ElementsAre("LinePanel"));
}

TEST_F(Scenario, EditionChangesAnInputAndUpdatesWhatFollows)
{
    const Feature first = build.Point();
    const Feature line = DrawLine(first, build.Point({5, 0, 0}));
    const Feature follower = build.Modifier({line});
    const VEKCommandHeader& datumMode = *VEKCommandHeader::GetHeaderFromList("VEKTorvaneDatumMode");

    user.DoublePick(line);
    EXPECT_EQ(user.TextOf("SecondPoint"), "Point.2");
    // Both settings must be unavailable during the edition, as one that is available makes the
    // whole condition true. They must both be back after OK.
    EXPECT_FALSE(datumMode.IsAvailable() || Settings().IsKeepNoKeepAvailable());
    CreatePointFor("SecondPoint", 7);
    user.PressOK();

    // The follower was never edited. Its new end at x = 7 shows that the change of the line's
    // input reached it.
    EXPECT_EQ(VerticesOf(follower), (Points{{0, 0, 0}, {7, 0, 0}}));
    EXPECT_TRUE(datumMode.IsAvailable() && Settings().IsKeepNoKeepAvailable());
}

TEST_F(Scenario, InAShapeBodyInputsMadeOnTheFlyComeBeforeTheirUser)
{
    build.Tool(VEKShapeType::OrderedSet);
    user.Start("VEKTorvaneLine");
    CreatePointFor("FirstPoint", 1);
    CreatePointFor("SecondPoint", 2);
    user.PressOK();
    // The two points were inserted before the line, so the line is the current feature and not the
    // point made last.
    EXPECT_EQ(Current(), "Line.1");

    const Feature last = build.Point({0, 0, 9});
    user.DoublePick(build.Find("Line.1"));
    CreatePointFor("FirstPoint", 3);
    EXPECT_EQ(Current(), "Line.1");
    user.PressOK();
    // Point.4 replaces Point.1 as an input and stands just before the line, not at the end.
    // Point.1 stays because an earlier command made it. The current feature, which was the line
    // during the edition, is Point.3 again after OK.
    EXPECT_THAT(build.Names(), ElementsAre("Point.1", "Point.2", "Point.4", "Line.1", "Point.3"));
    EXPECT_EQ(Current(), NameOf(last));
    EXPECT_THAT(user.TakeBoxes(), IsEmpty());
}

TEST_F(Scenario, DatumModeLeavesTheGeometryUnderTheFeaturesName)
{
    const Feature curve = build.Curve({{0, 0, 0}, {3, 0, 0}});
    const Feature point = build.Point({0, 4, 0});
    user.Start("VEKTorvaneDatumMode");
    user.Start("VEKTorvaneLine");
    user.Pick(PartBuilder::PathOf(curve, PartBuilder::Access(curve, 0, 2)));
    user.Pick(point);
    user.PressOK();

    EXPECT_THAT(build.Names(), ElementsAre("Curve.1", "Point.1", "Line.1"));
    // Removing an input proves that the datum keeps its own geometry: it is still up to date and
    // ends at (0, 4, 0).
    VEKPyvUtilitiesServices::Remove(point);
    const Feature datum = build.Find("Line.1");
    EXPECT_EQ(VEKIKvo3DBehavior_var(datum)->IsADatum(), S_OK);
    EXPECT_TRUE(datum->IsUpToDate());
    EXPECT_EQ(VerticesOf(datum), (Points{{3, 0, 0}, {0, 4, 0}}));
}

TEST_F(Scenario, DatumModeMakesOneDatumOfEachPieceAndAsksNothing)
{
    const Feature zigzag = Zigzag();
    const Feature plane = build.Plane();
    user.Start("VEKTorvaneDatumMode");
    user.Start("VEKTorvaneIntersect");
    user.Pick(zigzag);
    user.Pick(plane);
    user.PressOK();

    // One OK is enough: three points stand in the part, with no intersection feature and no
    // question about the pieces.
    EXPECT_THAT(build.Names(), ElementsAre("Curve.1", "Plane.1", "Point.1", "Point.2", "Point.3"));
    EXPECT_EQ(VerticesOf(build.Find("Point.3")), (Points{{25, 0, 0}}));
    EXPECT_EQ(ActiveCommand(), nullptr);
}

TEST_F(Scenario, IntersectionMadeOnTheFlyHandsItsNearestPieceToTheLine)
{
    const Feature zigzag = Zigzag();
    const Feature plane = build.Plane();
    const Feature reference = build.Point({14, 3, 0});
    user.Start("VEKTorvaneLine");
    user.ChooseFromMenu("FirstPoint", "Create Intersection");
    user.Pick(zigzag);
    user.Pick(plane);
    user.PressOK();
    EXPECT_EQ(user.TextOf("LabelOfText2"), "3 separate pieces.");

    // The first OK computed the pieces and showed the question. This one accepts the answer
    // already chosen, which stacks a command to find the nearest piece.
    user.PressOK();
    EXPECT_THAT(user.StackLines(), ElementsAre("Line.1", "Intersect.1", "Result in several pieces", "Near.1"));
    user.Pick(reference);
    user.PressOK();
    EXPECT_EQ(user.TextOf("FirstPoint"), "Near.1");

    user.Pick(reference);
    user.PressOK();
    // The reference lies at x = 14, so the crossing at 15 is nearer than those at 5 and 25. The
    // same reference was picked again as the second point.
    EXPECT_EQ(VerticesOf(build.Find("Line.1")), (Points{{15, 0, 0}, {14, 3, 0}}));
    EXPECT_FALSE(PartBuilder::IsShown(build.Find("Intersect.1")));
    EXPECT_EQ(ActiveCommand(), nullptr);
}

} // namespace
