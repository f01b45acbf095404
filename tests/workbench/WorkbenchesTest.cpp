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

} // namespace
