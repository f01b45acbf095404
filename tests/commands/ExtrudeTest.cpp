// The list and direction fields, as a command uses them.

#include <host/Workbench.h>
#include <shape/VEKPyvUtilitiesBody.h>
#include <support/Session.h>

using testing::ElementsAre;

namespace {

class Extrude : public Session
{
protected:
    Extrude() { ShowWorkbench("SampleShapeWorkbench"); }

    VEKMathPoint Centre() const
    {
        return VEKPyvUtilitiesBody::GetFirstBody(build.Find("Extrude.1"))->GetDomain(1)->GetCenterOfGravity();
    }
};

TEST_F(Extrude, EditingTheDirectionMovesTheSurfaceAndCancelTakesItBack)
{
    const auto profile = build.Curve({{0, 0, 0}, {10, 0, 0}});
    const auto stray = build.Curve({{0, 50, 0}, {10, 50, 0}});
    const auto guide = build.Curve({{30, 0, 0}, {30, 5, 0}});
    // The second pick of the stray curve takes it out of the list again, which leaves Curve.1
    // alone in the field.
    ASSERT_TRUE(user.Start("VEKTorvaneExtrude") && user.Pick(stray) && user.Pick(profile) && user.Pick(stray));
    ASSERT_TRUE(user.PressOK());
    EXPECT_LT(Centre().DistanceTo({5, 0, 10}), 1e-9);

    ASSERT_TRUE(user.DoublePick(build.Find("Extrude.1")));
    EXPECT_EQ(user.TextOf("Profiles.Edt"), "Curve.1");
    ASSERT_TRUE(user.Click("FraDirection") && user.Pick(guide));
    // The guide runs along y, so the offset of 10 moves from z to y; that the guide stands at x 30
    // makes no difference.
    EXPECT_LT(Centre().DistanceTo({5, 10, 0}), 1e-9);
    ASSERT_TRUE(user.ChooseFromMenu("FraDirection", "Remove"));
    EXPECT_FALSE(user.PressOK());

    // OK was refused for want of a direction, and Cancel also brings back the one that the guide
    // had replaced.
    user.PressCancel();
    EXPECT_LT(Centre().DistanceTo({5, 0, 10}), 1e-9);
    EXPECT_THAT(user.PanelNames(), ElementsAre());
}

} // namespace
