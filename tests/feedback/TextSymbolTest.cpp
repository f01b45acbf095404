/*
 * Drives text labels through a live session: labels are put on features, the viewer's drawn shapes
 * are read back, and user actions are replayed on the text's pixel. The TextSymbol fixture looks
 * along y with z upwards, so offsets on the screen appear as x and z in the model. Labels stay in
 * the viewer until they are ended, and several tests count on this: the newest label's shapes come
 * last, and labels sharing a point take different layouts. The last part sets up a comparison of
 * two windows through a replaceable extension, and checks the lists carried by remove and replace
 * requests.
 */
#include <foundation/VEKDictionary.h>
#include <quorlith/feedback/VEKGuiTextSymbol.h>
#include <scene/VEKISO.h>
#include <shell/VEKIUdfComparisonWindow.h>
#include <support/Drawing.h>
#include <support/Listener.h>
#include <support/Session.h>
#include <topology/VEKModelerFaults.h>
#include <widgets/VEKDlgContextualMenu.h>

using namespace testing;

namespace {

class TextSymbol : public Session
{
protected:
    TextSymbol() { viewer->GetMain3DViewpoint().SetDirections({0, 1, 0}, {0, 0, 1}); }

    // Ends the labels while the listener, the viewer and the rest of the session still exist,
    // since the body of a destructor runs before members and bases are destroyed. The weak
    // references skip labels that a test has already ended.
    ~TextSymbol() override
    {
        const VEKTransaction transaction;
        for (VEKGuiTextSymbol* label : _labels) {
            if (label)
                label->RequestDelayedDestruction();
        }
    }

    // The caller gets a plain pointer and owns nothing; the list remembers the label weakly for
    // the clean-up in the destructor.
    VEKGuiTextSymbol* NewLabel(int interaction = 1, int marker = 0)
    {
        return _labels.emplace_back(new VEKGuiTextSymbol(&owner, nullptr, 0, interaction, marker, nullptr, VEKTrue));
    }

    VEKGuiTextSymbol* LabelOn(const VEKBaseUnknown_var& object, int interaction = 1)
    {
        VEKGuiTextSymbol* label = NewLabel(interaction);
        // The 1 makes the label appear at once; with 0 it takes the feature but draws nothing.
        label->SetReferenceSpec(object, 1);
        return label;
    }

    std::vector<VEKDrawnShape> Texts() const { return ShapesIn(*viewer, VEKDrawnShape::Text); }
    // The at(0) throws when no text is drawn, so a missing label fails the test instead of giving
    // a stray pixel.
    VEKPixel TextPixel() const { return CenterOf(Texts().at(0).box); }

    Listener owner;

private:
    std::vector<VEKWeak<VEKGuiTextSymbol>> _labels;
};

TEST_F(TextSymbol, LabelsOnOnePointTakeEightLayoutsAndThenStartAgain)
{
    // Right before left, above before below, then the same four with a height of 12 in place of 6.
    // The ninth row repeats the first.
    const std::tuple<double, double, int> layouts[] = {{3, 6, 3},   {3, -6, 3},  {-3, 6, 5},   {-3, -6, 5}, {3, 12, 3},
                                                       {3, -12, 3}, {-3, 12, 5}, {-3, -12, 5}, {3, 6, 3}};
    const auto point = build.Point();
    // The labels are kept, so each new one finds the earlier layouts taken; its text is the last
    // one drawn.
    for (const auto& [x, z, anchor] : layouts) {
        LabelOn(point);
        const VEKDrawnShape text = Texts().back();
        EXPECT_EQ(text.text, "Point.1");
        EXPECT_THAT(text.points, ElementsAre(IsAt(x, 0, z)));
        EXPECT_EQ(text.anchor, anchor);
    }
    // Even 0.001 away is a different place with its own count: the label starts at format 1 again
    // instead of following on from the nine others.
    EXPECT_EQ(LabelOn(build.Point({0.001, 0, 0}))->GetFormatOfText(), 1);
}

struct Look
{
    float zoom;
    float stretch;
};

class TextSymbolSeen : public TextSymbol, public WithParamInterface<Look>
{
protected:
    TextSymbolSeen()
    {
        VEK3DViewpoint& view = viewer->GetMain3DViewpoint();
        view.SetFocusDistance(view.GetFocusDistance() / GetParam().zoom);
        view.SetStretch(GetParam().stretch);
    }

    /// Where a drawn point stands on the screen, in millimetres to the right of and above the origin.
    VEKMathPointf OnScreen(const VEKMathPointf& point) const
    {
        // Taken afresh from the viewer for each point, with the y difference reversed because
        // pixel rows count downwards.
        const VEKPixel origin = viewer->ToPixel({});
        const VEKPixel pixel = viewer->ToPixel(point);
        return {(pixel.x - origin.x) * VEKViewport::MMPerPixel, (origin.y - pixel.y) * VEKViewport::MMPerPixel, 0};
    }

    std::vector<VEKMathPointf> OnScreen(const VEKDrawnShape& shape) const
    {
        std::vector<VEKMathPointf> points;
        for (const VEKMathPointf& point : shape.points)
            points.push_back(OnScreen(point));
        return points;
    }
};

INSTANTIATE_TEST_SUITE_P(Views, TextSymbolSeen, Values(Look{1, 1}, Look{8, 1}, Look{0.25F, 2}));

// The arrowhead is 3 mm long and 1.2 mm wide, the leader 6 mm (12 mm from the fifth format on) and its tick 3 mm.
TEST_P(TextSymbolSeen, EightLayoutsKeepTheirMillimetresWhateverTheZoomAndStretch)
{
    struct Layout
    {
        float up;   // Along the leader: 1 above the point, -1 below.
        float side; // Along the tick: 1 to the right, -1 to the left.
        float leader;
        int anchor;
    };
    // For the sixth layout, up = -1 and leader = 12, so the tip is at -3, the leader ends at -12
    // and the tick goes right to (3, -12).
    const Layout layouts[] = {{1, 1, 6, VEKMiddleLeft},    {-1, 1, 6, VEKMiddleLeft},   {1, -1, 6, VEKMiddleRight},
                              {-1, -1, 6, VEKMiddleRight}, {1, 1, 12, VEKMiddleLeft},   {-1, 1, 12, VEKMiddleLeft},
                              {1, -1, 12, VEKMiddleRight}, {-1, -1, 12, VEKMiddleRight}};
    const auto point = build.Point();
    for (const Layout& layout : layouts) {
        // Iterating by reference is what makes this subtraction valid; a copy would have an
        // unrelated address. Traces read 1 to 8, like the formats.
        SCOPED_TRACE(&layout - layouts + 1);
        LabelOn(point);
        const std::vector<VEKDrawnShape> lines = ShapesIn(*viewer, VEKDrawnShape::Polyline);
        // Guards the size() - 2 below, which would wrap round on a shorter list. The newest label
        // adds two polylines, first the arrowhead and then the leader.
        ASSERT_GE(lines.size(), 2U);
        const float up = layout.up;
        const float tip = 3 * up;
        const float end = layout.leader * up;
        EXPECT_THAT(OnScreen(lines[lines.size() - 2]),
                    ElementsAre(IsAt(0, 0, 0), IsAt(-0.6 * up, tip, 0), IsAt(0.6 * up, tip, 0), IsAt(0, 0, 0)));
        EXPECT_THAT(OnScreen(lines.back()),
                    ElementsAre(IsAt(0, tip, 0), IsAt(0, end, 0), IsAt(3 * layout.side, end, 0)));
        const VEKDrawnShape text = Texts().back();
        EXPECT_THAT(OnScreen(text), ElementsAre(IsAt(3 * layout.side, end, 0)));
        EXPECT_EQ(text.anchor, layout.anchor);
        for (const VEKDrawnShape& shape : {lines.back(), text})
            EXPECT_EQ(shape.attributes.GetColor(), 247U);
    }
}

TEST_F(TextSymbol, AnEndedLabelLeavesTheViewerAndFreesItsFormat)
{
    const auto point = build.Point();
    VEKGuiTextSymbol* first = LabelOn(point);
    LabelOn(point);
    // The pointer must not be used after this. The other label holds format 2, so the next one can
    // be given format 1 again.
    first->RequestDelayedDestruction();
    EXPECT_EQ(editor->GetISO()->GetSize(), 1);
    EXPECT_EQ(LabelOn(point)->GetFormatOfText(), 1);
}

TEST_F(TextSymbol, ItsColorYieldsToTheHighlight)
{
    VEKGuiTextSymbol* label = LabelOn(build.Point());
    const auto color = [&] { return Texts().at(0).attributes.GetColor(); };
    // Storing a colour does not redraw; the old 247 stays until Refresh. The 300 then comes out as
    // 253, while the highlight shows as 251 without a refresh.
    label->SetColor(300);
    EXPECT_EQ(color(), 247U);
    label->Refresh();
    EXPECT_EQ(color(), 253U);
    EXPECT_FALSE(Texts().at(0).highlighted);
    label->SetHighlight(1);
    EXPECT_EQ(color(), 251U);
    EXPECT_TRUE(Texts().at(0).highlighted);
}

TEST_F(TextSymbol, ItFollowsItsFeatureAndKeepsAGivenText)
{
    const auto line = build.Line({0, 0, 0}, {10, 0, 0});
    VEKGuiTextSymbol* label = NewLabel(1, 1);
    // Given before the feature, so this also checks that taking a reference does not replace the
    // text by the feature's name.
    label->AssociateText("Guide");
    label->SetReferenceSpec(line, 0);
    EXPECT_THAT(Texts(), IsEmpty());
    label->SetReferenceSpec(line, 1);
    label->Hide();
    EXPECT_THAT(Texts(), IsEmpty());

    // Changed while the label is hidden. The line now runs from 0 to 40, so its middle is 20 and
    // the text stands at 20 + 3 = 23; had Show kept the old middle of 5, it would be at 8.
    VEKISpecAttrAccess_var(line)->SetSpecObject("Second", build.Point({40, 0, 0}));
    line->Update();
    label->Show();
    EXPECT_EQ(Texts().at(0).text, "Guide");
    EXPECT_THAT(Texts().at(0).points, ElementsAre(IsAt(23, 0, 6)));
    EXPECT_THAT(ShapesIn(*viewer, VEKDrawnShape::Marker).back().points, ElementsAre(IsAt(20, 0, 0)));
}

TEST_F(TextSymbol, ItReportsTheUsersActions)
{
    const auto point = build.Point();
    VEKGuiTextSymbol* label = LabelOn(point);
    user.Hover(TextPixel());
    EXPECT_TRUE(Texts().at(0).highlighted);
    user.DoublePick(TextPixel());
    user.RightPick(TextPixel());
    // Hovering reports nothing. The double pick gives the first two notifications, in this order,
    // and the right pick gives the third.
    EXPECT_THAT(owner.heard,
                ElementsAre("VEKKFLUIActivateNotification", "VEKKFLUIEditNotification", "VEKKFLUIContextNotification"));
    EXPECT_EQ(label->GetContextNotification()->GetContextualMenu(), viewer->GetContextualMenu());
    EXPECT_EQ(point, viewer->GetContextualManager().GetSelection()->GetLeaf());
    user.HoverNothing();
    EXPECT_FALSE(Texts().at(0).highlighted);

    // The text is still drawn and has a pixel to pick, but the count must stay at three.
    label->SetNoPick(1);
    user.Pick(TextPixel());
    EXPECT_THAT(owner.heard, SizeIs(3));
}

TEST_F(TextSymbol, WithoutInteractionItReportsOnlyClicks)
{
    // Without interaction the double pick loses its edit notification and the right pick is not
    // reported at all.
    LabelOn(build.Point(), 0);
    user.DoublePick(TextPixel());
    user.RightPick(TextPixel());
    EXPECT_THAT(owner.heard, ElementsAre("VEKKFLUIActivateNotification"));
}

TEST_F(TextSymbol, OnAFaceOfASolidItWarnsAndShowsTheFace)
{
    const auto face = PartBuilder::BRep(build.Box(), 2);
    const auto faceCount = [&] { return ShapesIn(*viewer, VEKDrawnShape::Face).size(); };
    VEKGuiTextSymbol* label = LabelOn(face);
    EXPECT_EQ(Texts().at(0).attributes.GetColor(), 244U);
    // The six faces of the box and the one shown by the label. Hiding the label, or moving it to a
    // point, takes the seventh away.
    EXPECT_EQ(faceCount(), 7U);
    label->Hide();
    EXPECT_EQ(faceCount(), 6U);
    label->Show();
    label->SetReferenceSpec(build.Point(), 1);
    EXPECT_EQ(Texts().at(0).attributes.GetColor(), 247U);
    EXPECT_EQ(faceCount(), 6U);

    // A face that has lost its support has no geometry to show, and is an ordinary label.
    VEKISpecAttrAccess_var(face)->SetSpecObject(VEKShapeAttr::Support, nullptr);
    label->SetReferenceSpec(face, 1);
    EXPECT_EQ(Texts().at(0).attributes.GetColor(), 247U);
}

TEST_F(TextSymbol, APickedCellLeavesNoFeatureBehindEvenWhenTheModelerRaises)
{
    const auto box = build.Box();
    const auto pointings = [&] {
        VEKListPtrVEKSpecPointing list;
        box->GetPointings(list);
        return list.Size();
    };
    // Counted before any label exists, so the final comparison covers both the successful label
    // and the one whose modeler call fails.
    const int before = pointings();
    LabelOn(PartBuilder::Access(box, 2));
    EXPECT_THAT(Texts(), SizeIs(1));
    VEKModelerFaults::Raise(VEKModelerCall::CloudOfFeature);
    LabelOn(PartBuilder::Access(box, 2));
    // Still the first label's text; the second has none because its computation raised.
    EXPECT_THAT(Texts(), SizeIs(1));
    EXPECT_EQ(pointings(), before);
}

TEST_F(TextSymbol, ItOutlivesItsWindow)
{
    const auto point = build.Point();
    VEKGuiTextSymbol* label = LabelOn(point);
    // From here the label has no viewer to draw in, and neither Hide nor Show may depend on one.
    user.CloseWindow();
    label->Hide();
    label->Show();
    EXPECT_EQ(LabelOn(point)->GetAssociatedText(), "Point.1");
}

/// Stands in for the application that compares parts: it pairs one feature of each.
struct Comparison : VEKIUdfComparisonData
{
    VEKISpecObject_var GetPart(VEKComparisonSide) const override { return referencePart; }
    VEKISpecObject_var GetCounterpart(const VEKISpecObject_var& feature, VEKComparisonSide side) const override
    {
        // The side doubles as an index, 0 or 1. A feature has a counterpart only when asked for on
        // the side where it is paired; otherwise the answer is null.
        const int index = static_cast<int>(side);
        return feature == paired[index] ? paired[1 - index] : nullptr;
    }

    VEKISpecObject_var referencePart;
    VEKISpecObject_var paired[2];
    VEKISO* sides[2] = {};
};

// The extension is attached to a class by type and receives no arguments, so its data reaches it
// through this pointer. It must be set before a window is asked, as GetISO does not check it.
Comparison* comparison = nullptr;

class ComparisonWindow final : public VEKExtension<VEKIUdfComparisonWindow>
{
    VEKIUdfComparisonData_var GetComparisonData() const override { return comparison; }
    VEKISO* GetISO(VEKComparisonSide side) const override { return comparison->sides[static_cast<int>(side)]; }
};

TEST_F(TextSymbol, InAComparisonItsTwinShowsTheCounterpartOnTheOtherSide)
{
    VEKFrmWindow* other = OpenPartWindow();
    const PartBuilder buildOther(other->GetEditor()->GetUIActiveObject().GetLeaf());
    const auto otherTexts = [&] { return ShapesIn(*other->GetViewer(), VEKDrawnShape::Text); };
    Comparison data;
    data.referencePart = part;
    data.paired[0] = buildOther.Curve({{0, 0, 0}, {5, 0, 0}});
    data.paired[1] = build.Point();
    // Side 0 is the other window with the curve, side 1 the fixture's own window with the point.
    // The indices must agree with those of the pairs.
    data.sides[0] = other->GetEditor()->GetISO();
    data.sides[1] = editor->GetISO();
    comparison = &data;
    VEKExtend<ComparisonWindow>(VEKFrmWindow::ClassName());

    VEKGuiTextSymbol* label = NewLabel();
    label->SetDisplayBothSideForPartComparison(1);
    label->SetReferenceSpec(data.paired[1], 1);
    EXPECT_EQ(Texts().at(0).text, "Point.1");
    EXPECT_EQ(otherTexts().at(0).text, "Curve.1 [Point.1]");

    label->SetReferenceSpec(build.Point(), 1);
    label->Show();
    EXPECT_THAT(otherTexts(), IsEmpty()) << "that feature has no counterpart";

    // Now the label itself belongs to the other side and its twin to this one. The curve's middle
    // is 2.5, so the label is at 5.5; the point is at 0, so the twin is at 3.
    label->SetReferenceSpec(data.paired[0], 1);
    EXPECT_FLOAT_EQ(Texts().at(0).points[0].x, 3) << "the twin, on the point";
    EXPECT_FLOAT_EQ(otherTexts().at(0).points[0].x, 5.5) << "the label, on the curve";
    label->SetDisplayBothSideForPartComparison(0);
    EXPECT_THAT(Texts(), IsEmpty()) << "the twin ends with the comparison";
    EXPECT_EQ(otherTexts().size(), 1U);
    label->RequestDelayedDestruction();
    EXPECT_THAT(Texts(), IsEmpty());
    EXPECT_THAT(otherTexts(), IsEmpty());
}

using LabelRequests = Session;

TEST_F(LabelRequests, IgnoreNullFeaturesAndHandOutCopies)
{
    const auto point = build.Point();
    VEKKFLUIRepRemoveNotification remove;
    VEKKFLUIRepReplaceNotification replace;
    // The second pass appends a null feature, so a size of 1 further down means that it was left
    // out.
    for (const VEKISpecObject_var& feature : {point, VEKISpecObject_var()}) {
        remove.AppendSpecToRemove(feature);
        replace.AppendSpecToReplace(feature);
    }
    // Both are taken before the lists are emptied; sharing storage with the originals would leave
    // them empty too.
    const VEKKFLUIRepRemoveNotification copy = remove;
    const VEKListValVEKISpecObject_var toReplace = replace.GetListOfSpecToReplace();
    remove.EmptyListSpecToRemove();
    replace.EmptyListSpecToReplace();

    EXPECT_EQ(copy.GetListOfSpecToRemove().Size(), 1);
    EXPECT_EQ(toReplace.Size(), 1);
    EXPECT_TRUE(remove.GetListOfSpecToRemove().IsEmpty() && replace.GetListOfSpecToReplace().IsEmpty());
}

} // namespace
