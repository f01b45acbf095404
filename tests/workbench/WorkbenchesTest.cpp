/*
 * Drives whole workbenches through a simulated user and checks what the toolbars, the viewer and
 * the open panels then show. Toolbars are compared as text, one line per toolbar, with [x] or [ ]
 * before a button that has a check state. The tests share the Session fixture, so each first shows
 * a workbench and then clicks, picks or reads through the same user, build and viewer objects.
 */
#include <commands/VEKCommandSelector.h>
#include <host/Workbench.h>
#include <support/Session.h>
#include <workbench/HeaderHelpers.h>

using namespace testing;

namespace {

using Workbenches = Session;

// The solid workbench in the middle is the point of the sequence: its toolbars have no mode
// buttons and the 2D mode reads 0 there. The hybrid workbench then shows 4 and both boxes checked
// without another click, so the choices must be kept outside the workbench that set them.
TEST_F(Workbenches, ModesOutliveAChangeOfWorkbench)
{
    ASSERT_TRUE(ShowWorkbench("SampleShapeWorkbench"));
    user.Click("VEKTorvaneKeepMode");
    user.Click("Lowlightbackground");
    EXPECT_THAT(DescribeToolbars(),
                HasSubstr("Transformations: Translate, Rotate, Symmetry, Scaling, Affinity, Axis to Axis\n"));

    ASSERT_TRUE(ShowWorkbench("SampleSolidWorkbench"));
    EXPECT_EQ(DescribeToolbars(), "Datums: Point, Line, Plane\n"
                                  "Features: Add Loft, Remove Loft, Blend Corner, Work on 3D Support\n"
                                  "Transformations: Translate, Rotate, Symmetry, Axis to Axis, Scaling, Affinity\n");
    EXPECT_EQ(viewer->GetSupport()->Get2DMode(), 0);

    ASSERT_TRUE(ShowWorkbench("SampleHybridWorkbench"));
    EXPECT_THAT(DescribeToolbars(), AllOf(HasSubstr("[x] Keep Inputs"), HasSubstr("[x] Dimmed Background")));
    EXPECT_EQ(viewer->GetSupport()->Get2DMode(), 4);
}

TEST_F(Workbenches, EachShowsItsWholeToolbarsInEitherPackaging)
{
    const std::string shapeFeatures = "Features: Point, Line, Intersect, Extrude, Near, [ ] Datum Mode\n"
                                      "Options: [ ] Keep Inputs, [ ] Hide Inputs, [ ] Snap to Grid, [ ] Grid Points as "
                                      "Features, [ ] Resize Infinite Elements, [ ] Zoom on Infinite Elements, [ ] Save "
                                      "Values as Defaults\n";
    const std::string hybridFeatures = "Features: Point, Line, Intersect, Extrude, Near\n"
                                       "Options: [ ] Keep Inputs, [ ] Hide Inputs, [ ] Snap to Grid\n";
    const std::string flatDisplay = "Flat Display: [ ] Usual Background, [ ] Hidden Background, [ ] Inert Background, "
                                    "[ ] Dimmed Background, [ ] Dimmed Inert Background, ([ ] Lock Viewpoint)\n";
    const std::string transformations =
        "Transformations: Translate, Rotate, Symmetry, Scaling, Affinity, Axis to Axis\n";
    // Solid needs its own transformations line because Axis to Axis comes before Scaling here, and
    // the comparison is exact, order included.
    const std::string solid = "Datums: Point, Line, Plane\n"
                              "Features: Add Loft, Remove Loft, Blend Corner, Work on 3D Support\n"
                              "Transformations: Translate, Rotate, Symmetry, Axis to Axis, Scaling, Affinity\n";
    // Only the hybrid rows differ between packagings: the Transformations toolbar appears with
    // products and is absent with options.
    const struct
    {
        const char* workbench;
        bool products;
        std::string toolbars;
    } cases[] = {
        {"SampleShapeWorkbench", false, shapeFeatures + transformations + flatDisplay},
        {"SampleShapeWorkbench", true, shapeFeatures + transformations + flatDisplay},
        {"SampleHybridWorkbench", false, hybridFeatures + flatDisplay},
        {"SampleHybridWorkbench", true, hybridFeatures + transformations + flatDisplay},
        {"SampleSolidWorkbench", false, solid},
        {"SampleSolidWorkbench", true, solid},
    };
    for (const auto& row : cases) {
        // Names the failing row, since all six share the same assertions.
        SCOPED_TRACE(std::string(row.workbench) + (row.products ? " products" : " options"));
        UseProductsPackaging(row.products);
        ASSERT_TRUE(ShowWorkbench(row.workbench));
        EXPECT_EQ(DescribeToolbars(), row.toolbars);
    }
}

TEST_F(Workbenches, KeepAndDatumButtonsRestWhileAFeatureIsEdited)
{
    // Asks again on every call, so one lambda serves before, during and after an edit.
    const auto usable = [&] {
        return std::vector{user.CanUse("VEKTorvaneKeepMode"), user.CanUse("VEKTorvaneNoKeepMode"),
                           user.CanUse("VEKTorvaneDatumMode")};
    };
    ShowWorkbench("SampleShapeWorkbench");
    user.Click("VEKTorvanePoint");
    EXPECT_THAT(usable(), Each(true));
    user.PressOK();

    // Creating Point.1 left the three buttons usable; reopening the existing point for editing
    // disables them until the panel closes.
    user.DoublePick(build.Find("Point.1"));
    EXPECT_THAT(usable(), Each(false));
    // A flat mode runs beside the command.
    user.Click("Lowlightbackground");
    // A true result shows the edit panel was still open after the background click, and mode 4
    // outlasts the cancel.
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
    // The point command started from the Line panel must not land in the newly opened window.
    EXPECT_TRUE(other->GetEditor()->GetCommandSelector()->GetCommands().empty());
    ASSERT_TRUE(user.PressOK());
    EXPECT_TRUE(build.Find("Point.1"));
    EXPECT_EQ(user.TextOf("FirstPoint"), "Point.1");
}

} // namespace
