// The display entries of a field's menu, which start the application's own headers while a command runs.

#include "SpineCommand.h"

#include <quorlith/widgets/VEKKFLUISelector.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shell/VEKFrmNavigGraphicWindow.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DisplayEntries : public SpineSession
{
protected:
    // Puts the input in the field first, since the entry acts on what the field holds, and then
    // checks that the spine command is still active after the entry was started.
    void Choose(const char* entry, const VEKISpecObject_var& input)
    {
        command->field->SetFeature(input);
        ASSERT_TRUE(user.ChooseFromMenu("Input", entry));
        EXPECT_EQ(Active(), command);
    }

    float ViewedX() const { return viewer->GetMain3DViewpoint().GetTarget().x; }

    const VEKISpecObject_var curve = build.Curve({{100, 0, 0}, {110, 0, 0}, {150, 0, 0}});
    // Starts after the curve exists, because members are initialised in the order of their
    // declaration.
    SpineCommand* const command = Start();
};

TEST_F(DisplayEntries, TheTreeAndTheViewGoToTheInputUnlessItIsHidden)
{
    Choose("Center Graph", curve);
    EXPECT_EQ(curve, VEKQuery<VEKFrmNavigGraphicWindow>(window)->GetNavigBox()->GetCentre());
    Choose("Reframe On", curve);
    // Halfway between 100 and 150. The mean of the three vertices would be 120, so the uneven
    // middle vertex shows that the extent counts.
    EXPECT_NEAR(ViewedX(), 125, 1e-3);
    // An element of a curve reframes on the whole curve, from 0 to 20.
    Choose("Reframe On", PartBuilder::BRep(build.Curve({{0, 0, 0}, {4, 0, 0}, {20, 0, 0}}), 1));
    EXPECT_NEAR(ViewedX(), 10, 1e-3);

    Choose("Hide/Show", curve);
    EXPECT_FALSE(PartBuilder::IsShown(curve));
    // The curve is hidden now, so the view stays at 10.
    Choose("Reframe On", curve);
    EXPECT_NEAR(ViewedX(), 10, 1e-3);
    Choose("Hide/Show", curve);
    EXPECT_TRUE(PartBuilder::IsShown(curve));
}

TEST_F(DisplayEntries, PropertiesRenameOnlyAtOKAndShowTheLibrarysPage)
{
    Choose("Properties", curve);
    user.Type("NameEditor", "Dropped");
    const VEKISpecObject_var mesh =
        build.Make("Mesh", VEKBodyBuilder::Shell({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}}, VEKPolyhedralBody));
    // Opening the page for another feature drops the name typed above: Curve.1 keeps its name, and
    // one properties panel is open.
    Choose("Properties", mesh);
    EXPECT_THAT(user.PanelNames(), ElementsAre("SpinePanel", "PropertiesPanel"));
    EXPECT_EQ(user.Find("PropertiesPanel")->GetTitle(), "Properties");
    EXPECT_THAT(user.TextOf("MainFrame.Editor"), HasSubstr("Number of triangles: 1"));

    user.Type("NameEditor", "Hull");
    user.PressOK("PropertiesPanel");
    EXPECT_THAT(build.Names(), testing::UnorderedElementsAre("Curve.1", "Spine.1", "Hull"));
    EXPECT_THAT(user.PanelNames(), ElementsAre("SpinePanel"));
}

TEST_F(DisplayEntries, OtherSelectionPicksWhatHoldsTheInputUnlessItIsGone)
{
    const VEKISpecObject_var holder = build.MultiSelection({curve});
    Choose("Other Selection", curve);
    EXPECT_EQ(user.LinesOf("Candidates").at(0), "Curve.1");
    user.ClickLine("Candidates", 1);
    user.PressOK("OtherSelectionsPanel");
    EXPECT_THAT(command->Inputs(), ElementsAre(holder->GetName().Str()));

    const VEKISpecObject_var point = build.Point();
    Choose("Other Selection", point);
    // Removed while the panel is open, so OK has nothing to choose and the inputs stay with the
    // holder.
    VEKPyvUtilitiesServices::Remove(point);
    user.PressOK("OtherSelectionsPanel");
    EXPECT_THAT(command->Inputs(), ElementsAre(holder->GetName().Str()));
}

TEST_F(DisplayEntries, ThePanelsCloseWithTheirWindow)
{
    Choose("Properties", curve);
    Choose("Other Selection", curve);
    user.CloseWindow();
    EXPECT_THAT(user.PanelNames(), testing::IsEmpty());
}

} // namespace
