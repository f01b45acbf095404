#include <commands/VEKCommandSelector.h>
#include <host/Workbench.h>
#include <support/Session.h>

using namespace testing;

namespace {

using Workbenches = Session;

TEST_F(Workbenches, ModesOutliveAChangeOfWorkbench)
{
    ASSERT_TRUE(ShowWorkbench("SampleShapeWorkbench"));
    user.Click("VEKTorvaneKeepMode");
    user.Click("Lowlightbackground");
    EXPECT_THAT(DescribeToolbars(),
                HasSubstr("Transfor: Translate, Rotate, Symmetry, Scaling, Affinity, Axis to Axis\n"));

    ASSERT_TRUE(ShowWorkbench("SampleSolidWorkbench"));
    EXPECT_EQ(DescribeToolbars(), "Datums: Point, Line, Plane\n"
                                  "Features: Add Loft, Remove Loft, Blend Corner, Work on 3D Support\n"
                                  "Transformations: Translate, Rotate, Symmetry, Axis to Axis, Scaling, Affinity\n");
    EXPECT_EQ(viewer->GetSupport()->Get2DMode(), 0);

    ASSERT_TRUE(ShowWorkbench("SampleHybridWorkbench"));
    EXPECT_THAT(DescribeToolbars(), AllOf(HasSubstr("[x] Keep Inputs"), HasSubstr("[x] Dimmed Background")));
    EXPECT_EQ(viewer->GetSupport()->Get2DMode(), 4);
}

TEST_F(Workbenches, KeepAndDatumButtonsRestWhileAFeatureIsEdited)
{
    const auto usable = [&] {
        return std::vector{user.CanUse("VEKTorvaneKeepMode"), user.CanUse("VEKTorvaneNoKeepMode"),
                           user.CanUse("VEKTorvaneDatumMode")};
    };
    ShowWorkbench("SampleShapeWorkbench");
    user.Click("VEKTorvanePoint");
    EXPECT_THAT(usable(), Each(true));
    user.PressOK();

    user.DoublePick(build.Find("Point.1"));
    EXPECT_THAT(usable(), Each(false));
    // A flat mode runs beside the command.
    user.Click("Lowlightbackground");
    ASSERT_TRUE(user.PressCancel());
    EXPECT_THAT(usable(), Each(true));
    EXPECT_EQ(viewer->GetSupport()->Get2DMode(), 4);
}

TEST_F(Workbenches, APanelLeftBehindWorksInItsOwnWindow)
{
    ShowWorkbench("SampleShapeWorkbench");
    user.Click("VEKTorvaneLine");
    const VEKFrmWindow* other = OpenPartWindow("Part2");
    ASSERT_TRUE(user.ChooseFromMenu("FirstPoint", "Create Point"));
    EXPECT_TRUE(other->GetEditor()->GetCommandSelector()->GetCommands().empty());
    ASSERT_TRUE(user.PressOK());
    EXPECT_TRUE(build.Find("Point.1"));
    EXPECT_EQ(user.TextOf("FirstPoint"), "Point.1");
}

} // namespace
