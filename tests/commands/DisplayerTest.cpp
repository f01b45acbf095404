/*
 * Checks how features are shown in the interactive set of the editor, and how one command switches
 * the inheritance of graphic properties. AddToISO and RemoveFromISO work on one model shared by
 * the features, so the set has size 1 while one of them is left and 0 after the last. The path
 * conversions depend on that model: until the feature is added, there is nothing to lead a path
 * through.
 */
#include "FeatureSession.h"

#include <model/VEKDocument.h>
#include <quorlith/commands/VEKSurfacicUIDisplayer.h>
#include <quorlith/commands/VEKSurfacicUIGPFromInputCmd.h>
#include <scene/VEKISO.h>
#include <shape/VEKISurfacicCopyNode.h>
#include <shape/VEKIVopGenerCopyBehavior.h>
#include <shell/VEKCommandHeader.h>

#include <cstdlib>

namespace {

using Displayer = VEKSurfacicUIDisplayer;

class InputsDisplay : public FeatureSession
{
protected:
    // AddToISO answers E_FAIL without this variable, so it is set before each test.
    InputsDisplay() { setenv("WBQ_INPUTSDISPLAY", "1", 1); }

    const Feature curve = build.Curve({{0, 0, 0}, {9, 0, 0}});
    const Feature point = build.Point();
};

TEST_F(InputsDisplay, FeaturesShareOneModelThatLeavesWithTheLastOfThem)
{
    EXPECT_EQ(Displayer::RemoveFromISO(curve), E_NOTIMPL);
    EXPECT_EQ(Displayer::AddToISO(curve), S_OK);
    EXPECT_EQ(Displayer::AddToISO(curve), E_FAIL);
    // A model exists by now, but the point is not in it, and that gives the same answer as no
    // model at all.
    EXPECT_EQ(Displayer::RemoveFromISO(point), E_NOTIMPL);
    EXPECT_EQ(Displayer::AddToISO(point), S_OK);

    EXPECT_EQ(Displayer::RemoveFromISO(curve), S_OK);
    EXPECT_EQ(editor->GetISO()->GetSize(), 1);
    EXPECT_EQ(Displayer::RemoveFromISO(point), S_OK);
    EXPECT_EQ(editor->GetISO()->GetSize(), 0);
}

TEST_F(InputsDisplay, NothingIsMadeForWhatCannotBeShown)
{
    for (const Feature& feature : {Feature(), build.Box()})
        EXPECT_EQ(Displayer::AddToISO(feature), E_FAIL);
    unsetenv("WBQ_INPUTSDISPLAY");
    for (const HRESULT result :
         {Displayer::AddToISO(curve), Displayer::RemoveFromISO(curve), Displayer::RemoveAllFromISO()})
        EXPECT_EQ(result, E_FAIL);
    EXPECT_EQ(editor->GetISO()->GetSize(), 0);

    setenv("WBQ_INPUTSDISPLAY", "1", 1);
    // Holds the document so that it outlasts its window; the last call then fails for want of the
    // window.
    const VEKRef keptOpen = VEKShare(editor->GetDocument());
    user.CloseWindow();
    EXPECT_EQ(Displayer::AddToISO(curve), E_FAIL);
}

TEST_F(InputsDisplay, PathsGoToTheInteractiveSetAndComeBackWithOneChild)
{
    const VEKRef<VEKPathElement> toEdge = PartBuilder::PathOf(curve, PartBuilder::Access(curve, 1));
    EXPECT_FALSE(Displayer::ConvertToISOPath(toEdge.Get()));
    Displayer::AddToISO(curve);
    EXPECT_FALSE(Displayer::ConvertFromISOPath(toEdge.Get()));

    // Works on a copy, so that toEdge keeps its length for the comparison below. The extra child
    // is dropped on the way back.
    VEKPathElement deeper = *toEdge;
    deeper.AddChildElement(PartBuilder::Access(curve, 0).Get());
    const VEKRef<VEKPathElement> shown = Displayer::ConvertToISOPath(&deeper);
    EXPECT_EQ((*shown)[0], editor->GetISO());
    EXPECT_EQ(shown->GetSize(), 5);
    EXPECT_TRUE(*Displayer::ConvertFromISOPath(shown.Get()) == *toEdge);
}

struct CopyNode : VEKExtension<VEKISurfacicCopyNode>
{
    HRESULT GetGPFromInput(int& oInherits) const override { return oInherits = inherits, S_OK; }
    HRESULT SetGPFromInput(int value) override { return inherits = value, S_OK; }
    static inline int inherits = 0;
};

struct CopyBehavior : VEKExtension<VEKIVopGenerCopyBehavior>
{
    // Records the switch as it stands at the refresh, so the test also sees that it was set first.
    HRESULT RefreshGraphicProperties() override { return refreshedWith.push_back(CopyNode::inherits), S_OK; }
    static inline std::vector<int> refreshedWith;
};

TEST_F(InputsDisplay, InheritanceOfGraphicPropertiesIsSwitchedForOneSelectedCopyOnly)
{
    VEKExtend<CopyNode>("TestCurve");
    VEKExtend<CopyBehavior>("TestCurve");
    new VEKCommandHeader("Inherit", "Quorlith", "VEKSurfacicUIGPFromInputCmd", nullptr);
    // The first curve turns the switch to 1 and the second turns it back to 0. The point lacks the
    // extensions, and the pair is left alone, still selected, so the refreshes are 1, 0.
    for (const Features& selection : {Features{curve}, Features{point}, Features{curve}, Features{curve, point}}) {
        for (const Feature& feature : selection)
            editor->GetCSO()->AddElement(PartBuilder::PathOf(feature).Get());
        user.Start("Inherit");
        EXPECT_EQ(editor->GetCSO()->GetSize(), selection.Size() == 1 ? 0 : 2);
        EXPECT_EQ(ActiveCommand(), nullptr);
    }
    EXPECT_THAT(CopyBehavior::refreshedWith, testing::ElementsAre(1, 0));
}

TEST_F(InputsDisplay, TheInheritanceCommandReadsItsOwnCatalogFirst)
{
    const auto command = VEKMake<VEKSurfacicUIGPFromInputCmd>();
    EXPECT_STREQ(command->GetResourceFilename(0), "VEKSurfacicUIGPFromInputCmd");
    EXPECT_EQ(command->GetResourceFilename(1), nullptr);
}

} // namespace
