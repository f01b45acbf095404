/*
 * Checks a feature label by the shapes that it draws and by its answers to the pointer. A case
 * appends an indicator, finds a text or image by name to get the pixel to hover, pick or drag,
 * then draws again to see the outcome. Expected places are worked out in pixels from fonts of
 * known width, and expected colours by blending a colour with the label's background. Faces and
 * polylines have no name and are told apart by rank, so the cases also hold the drawing order.
 * Names and buttons of a second section are not drawn while it is closed, so it is opened before
 * they are looked for.
 */
#include "FeedbackSession.h"

#include <commands/VEKApplication.h>
#include <commands/VEKRecord.h>
#include <scene/VEKHSO.h>
#include <scene/VEKPSO.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shell/VEKFrmLayout.h>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class FeatureLabel : public FeedbackSession
{
protected:
    /// Every line is 40 pixels wide, whatever its size.
    struct RoundFont : VEKCharacterFont
    {
        // The first number is the width that the layouts below count on: a text that starts at
        // 26.8 ends at 66.8, and its box 6 further on, at 72.8.
        VEKTextSize Measure(const VEKUnicodeString&, int) const override { return {40, 12, 3}; }
    };

    /// Ten pixels a character.
    struct EvenFont : VEKCharacterFont
    {
        VEKTextSize Measure(const VEKUnicodeString& text, int) const override
        {
            // A width that follows the text shows which line sets the length: "BBB" gives 30 where
            // "A" gives 10.
            return {10 * text.GetLengthInChar(), 12, 3};
        }
    };

    /// Puts the label's origin on the model's, with one model unit for a pixel and so four for a millimetre.
    void ShowAtOrigin(const VEKUnicodeString& first, const VEKUnicodeString& second,
                      VEKRef<VEKCharacterFont> font = VEKMake<RoundFont>())
    {
        // Set before the label is first drawn, since that drawing measures its texts.
        viewer->SetCharacterFont(std::move(font));
        View().SetFocusDistance(4 * View().GetFocusDistance());
        // The label stands 20 pixels to the right of its anchor and 40 above it, so this anchor
        // brings it to (0, 0).
        feedback->AppendPointIndicator({-20, -40, 0}, first, second);
    }

    VEK3DViewpoint& View() const { return viewer->GetMain3DViewpoint(); }

    VEKColor Faded(float factor, unsigned index = VEKColorMap::Label) const
    {
        const VEKColor from = Color(VEKColorMap::LabelBackground);
        const VEKColor to = Color(index);
        // The product is truncated towards zero, so factors a hair apart can give different
        // colours: over a difference of 100, 0.84F gives 84 and 0.8399999F gives 83. A factor from
        // 0 to 1 keeps the sum between both colours and so within a byte.
        const auto mix = [&](int a, int b) { return std::uint8_t(a + int(float(b - a) * factor)); };
        return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)};
    }

    void ExpectFade(float arrow, float text, float outline) const
    {
        // The outline is the first polyline and the arrow the last, so this needs a single label
        // that has both an outer box and an arrow.
        const Shapes lines = Drawn(VEKDrawnShape::Polyline);
        EXPECT_EQ(lines.back().color, Faded(arrow));
        EXPECT_EQ(Drawn(VEKDrawnShape::Text).front().color, Faded(text));
        EXPECT_EQ(lines.front().color, Faded(outline));
    }
};

TEST_F(FeatureLabel, ACollapsedLabelIsADiscABoxAndACap)
{
    ShowAtOrigin("Label", "");

    const VEKDrawnShape text = Shape("Label");
    EXPECT_THAT(text.points[0], IsAt(26.8, -0.7));
    EXPECT_FLOAT_EQ(text.height, 10.8F);
    EXPECT_THAT(Shape("I_WydInfoP2.bmp").points[0], IsAt(10.4, 0));

    const Shapes faces = Drawn(VEKDrawnShape::Face);
    ASSERT_EQ(faces.size(), 4U);
    // The disc has its centre at (10.4, 0) and a radius of 10.4. It is cut where it is 7.4 high,
    // at 10.4 + sqrt(10.4 * 10.4 - 7.4 * 7.4) = 17.708, where the box begins. Its rightmost point
    // (20.8, 0) must be absent, or the two transparent faces would overlap and blend twice there.
    EXPECT_THAT(faces[0].points, testing::AllOf(Contains(IsAt(17.708, 7.4)), Contains(IsAt(0, 0)),
                                                Contains(IsAt(17.708, -7.4)), Not(Contains(IsAt(20.8, 0)))));
    EXPECT_THAT(faces[1].points, ElementsAre(IsAt(17.708, 7.4), IsAt(17.708, -7.4), IsAt(72.8, 7.4), IsAt(72.8, -7.4)));
    EXPECT_THAT(faces[2].points,
                testing::AllOf(Contains(IsAt(72.8, -7.4)), Contains(IsAt(75.8, 0)), Contains(IsAt(72.8, 7.4))));
    EXPECT_EQ(faces[0].color.alpha, 179);
    // Only what lets the geometry show through is drawn as transparent.
    EXPECT_EQ(faces[0].attributes.GetTransparentMode(), 1U);
    EXPECT_EQ(faces[3].attributes.GetTransparentMode(), 0U);
    EXPECT_EQ(faces[0].drawingMode, VEKRender::Flat);
    EXPECT_TRUE(faces[0].foreground);

    const Shapes lines = Drawn(VEKDrawnShape::Polyline);
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0].points.size(), 26U);
    EXPECT_EQ(lines[1].points.size(), 12U);
    // The shaft stops at y = -28, the base of the head, which is 12 pixels long and has its tip on
    // the anchor.
    EXPECT_THAT(lines[2].points, ElementsAre(IsAt(0, 0), IsAt(-20, 0), IsAt(-20, -28)));
    EXPECT_THAT(faces[3].points, testing::UnorderedElementsAre(IsAt(-20, -40), IsAt(-24, -28), IsAt(-16, -28)));
}

TEST_F(FeatureLabel, ItsLongestLineSetsItsLengthAndItsOutlineRoundsItsEnd)
{
    // What follows the last line break counts as a line although it is empty, hence three texts.
    ShowAtOrigin("A\nBBB\n", "", VEKMake<EvenFont>());
    // BBB is the longest line with 30 pixels, so the box ends at 62.8. Its lower edge lies at -29,
    // two line steps of 10.8 below that of a label with one line.
    constexpr double End = 26.8 + 30 + 6;
    constexpr double Depth = 2 * 10.8 + 7.4;

    const Shapes texts = Drawn(VEKDrawnShape::Text);
    ASSERT_EQ(texts.size(), 3U);
    for (std::size_t line = 0; line < texts.size(); ++line)
        EXPECT_THAT(texts[line].points[0], IsAt(26.8, -0.7 - 10.8 * double(line)));
    EXPECT_THAT(Drawn(VEKDrawnShape::Face)[1].points,
                ElementsAre(IsAt(17.708, 7.4), IsAt(17.708, -Depth), IsAt(End, 7.4), IsAt(End, -Depth)));

    // The cap passes the end by 3 pixels, on the circle through both right-hand corners.
    const double halfHeight = (7.4 + Depth) / 2;
    // A circle through corners at half-height h that passes the edge by 3 has its centre d to the
    // left of the edge, with d * d + h * h = (d + 3) * (d + 3), so d = (h * h - 9) / 6. Here h is
    // 18.2, which gives d = 21.2 * 15.2 / 6 = 53.7 and a radius of 56.7.
    const double setBack = (3 + halfHeight) * (halfHeight - 3) / 6;
    const VEKMathPointf center(float(End - setBack), float(7.4 - halfHeight), 0);
    const std::vector<VEKMathPointf> outline = Drawn(VEKDrawnShape::Polyline)[1].points;
    ASSERT_EQ(outline.size(), 12U);
    EXPECT_THAT(outline[4], IsAt(End + 3, 7.4 - halfHeight));
    // Points 1 to 7 lie on the arc and point 4 is its middle, so only these are held to the
    // circle.
    for (std::size_t rank = 1; rank <= 7; ++rank)
        EXPECT_NEAR(outline[rank].DistanceTo(center), setBack + 3, 1e-3) << "point " << rank;
}

TEST_F(FeatureLabel, TheSecondSectionGrowsDownwardsAndEndsWithItsButtons)
{
    // Called for its font and its view alone; its label is taken away again.
    ShowAtOrigin("", "");
    feedback->RemoveAll();
    const VEKListValVEKISpecObject_var features{build.Point({-20, -40, 0}), build.Point(), build.Point()};
    // The first section ends at 72.8. After the little arrow and a margin of 6 the names start at
    // 88.8, and their width of 40 with another 6 brings the end to 134.8.
    constexpr double BoxEnd = 72.8 + 10 + 6 + 40 + 6; // The little arrow is 10 pixels wide, and a button 14.

    // Remove lengthens the section by 14 and Replace by 16, so both add 30. Whichever button comes
    // first has its centre 7 past the end of the names.
    const struct
    {
        bool remove;
        bool replace;
        double end;
        Texts buttons;
    } cases[] = {{true, true, BoxEnd + 30, {"I_KFLRepRemove.png", "I_KFLRepReplace.png"}},
                 {false, true, BoxEnd + 16, {"I_KFLRepReplace.png"}},
                 {true, false, BoxEnd + 14, {"I_KFLRepRemove.png"}}};
    for (const auto& row : cases) {
        feedback->RemoveAll();
        feedback->AppendFeaturesIndicator(features, "Inputs", nullptr, nullptr, row.remove, row.replace);
        EXPECT_THAT(DrawnIcons(), ElementsAre("I_MultiSel.bmp", "I_KFLRepArrowRight.png"));
        // Labels are counted from 1. This opens the label without the pointer, so no colour or
        // highlight depends on where the pointer is.
        feedback->SetExpandedMode(1, VEKTrue);

        const Texts icons = DrawnIcons();
        EXPECT_EQ(Texts(icons.begin() + 2, icons.end()), row.buttons);
        EXPECT_THAT(Shape(row.buttons[0]).points[0], IsAt(BoxEnd + 7, 0));
        EXPECT_THAT(Shape("Point.3").points[0], IsAt(88.8, -0.7 - 2 * 10.8));
        EXPECT_THAT(Drawn(VEKDrawnShape::Face)[2].points,
                    ElementsAre(IsAt(82.8, 7.4), IsAt(82.8, -29), IsAt(row.end, 7.4), IsAt(row.end, -29)));
    }
}

TEST_F(FeatureLabel, ItFollowsADragAndItsArrowLeavesTheSideThatFacesTheAnchor)
{
    ShowAtOrigin("Label", "");
    const VEKMathVectorf grip(40, 0, 0);
    // The anchor stays at (-20, -40). From (-200, 0) it lies to the right, so the arrow leaves the
    // tip of the cap, at -200 + 75.8 = -124.2. From above or below, the arrow leaves the middle of
    // the box's edge, at -60 + 72.8 / 2 = -23.6 and 7.4 from the origin's height. At (-60, -40)
    // the label covers its anchor, and no arrow is drawn.
    const struct
    {
        VEKMathPointf origin;
        std::optional<VEKMathPointf> attachment;
    } cases[] = {{{-200, 0, 0}, {{-124.2F, 0, 0}}},
                 {{-60, 60, 0}, {{-23.6F, 52.6F, 0}}},
                 {{-60, -140, 0}, {{-23.6F, -132.6F, 0}}},
                 {{-60, -40, 0}, std::nullopt}};
    // The label stays where the last case left it, so each drag has to start from there.
    VEKMathPointf origin;
    for (const auto& row : cases) {
        user.Drag(origin + grip, row.origin + grip, 4);
        origin = row.origin;
        EXPECT_THAT(Shape("Label").points[0], IsAt(origin.x + 26.8, origin.y - 0.7));
        const Shapes lines = Drawn(VEKDrawnShape::Polyline);
        ASSERT_EQ(lines.size(), row.attachment ? 3U : 2U);
        if (row.attachment) {
            EXPECT_THAT(lines[2].points[0], IsAt(row.attachment->x, row.attachment->y));
            // The head of the arrow is drawn last of all, and its tip stays on the anchor while
            // the label moves.
            EXPECT_THAT(Drawn().back().points[0], IsAt(-20, -40));
        }
    }

    VEKGuiGraphicAttributeSet attributes;
    attributes.outerBox = VEKFalse;
    feedback->SetGraphicProperties(1, attributes);
    // The restyled label is placed anew and does not stay at (-60, -40), where the last drag left
    // it. Without its outer box, the arrow is the one polyline left.
    EXPECT_THAT(Shape("Label").points[0], IsAt(20 + 26.8, 60 - 0.7));
    EXPECT_EQ(Drawn(VEKDrawnShape::Polyline).size(), 1U);
    EXPECT_EQ(attributes.graphicAttributes.GetColor(), VEKColorMap::Label) << "only copies are blended";
    // The priority is raised in the caller's own set, so a set that is passed in comes back
    // changed, though its colour does not.
    EXPECT_GE(attributes.graphicAttributes.GetPriority(),
              VEKGuiGraphicAttributeSet().graphicAttributes.GetPriority() + 5)
        << "a restyled label draws above the others";

    attributes.graphicAttributes.SetColor(VEKColorMap::Error);
    feedback->SetGraphicProperties(1, attributes);
    EXPECT_EQ(Drawn(VEKDrawnShape::Polyline).back().color, Faded(0.8F, VEKColorMap::Error))
        << "its arrow takes the new colour";
}

TEST_F(FeatureLabel, ItKeepsItsPlaceAndSizeOnTheScreenAndFollowsThePointerInAPlacedPart)
{
    // The container is replaced once the part is placed, so that the new label is made in a part
    // whose axes are turned.
    feedback->RequestDelayedDestruction();
    editor->SetTransformation(VEKMathTransformation(VEKMathAxis({}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0})));
    feedback = new VEKKFLUIRep(owner.Get());
    feedback->AppendPointIndicator({}, "Label", "");
    const auto corner = [&] {
        // The lower right corner of the box depends on both the place and the size of the label,
        // so it tells of a change in either.
        const VEKPixel pixel = viewer->ToPixel(Drawn(VEKDrawnShape::Face)[1].points[3]);
        return VEKMathPointf(pixel.x, pixel.y, 0);
    };
    const VEKMathPointf before = corner();

    View().SetFocusDistance(17);
    View().SetDirections({1, 2, -3}, {0, 0, 1});
    EXPECT_THAT(corner(), IsAt(before.x, before.y));

    const VEKPixel grip = PixelOf("Label");
    // The drag is given in pixels and has to be carried through the oblique view into the turned
    // axes, or the label would leave the pointer behind.
    user.Drag(grip, VEKPixel(grip.x + 40, grip.y + 8));
    EXPECT_THAT(corner(), IsAt(before.x + 40, before.y + 8));
}

TEST_F(FeatureLabel, NothingIsDrawnWithoutALayoutOrInAnotherView)
{
    feedback->AppendPointIndicator({}, "Label", "");
    const auto shapesWithoutFont = [&] {
        // This pass cannot measure a text, so it can draw a label only from a layout made earlier.
        VEKRecordingRender render(*viewer);
        render.SetCharacterFont(nullptr);
        DrawInto(render);
        return render.GetShapes().size();
    };
    // Has to come before the first ordinary drawing, which makes the layout that the second call
    // finds.
    EXPECT_EQ(shapesWithoutFont(), 0U);
    const std::size_t laidOut = Drawn().size();
    EXPECT_EQ(shapesWithoutFont(), laidOut);

    // A pass for another view draws nothing, and must not disturb the layout of the main one
    // either.
    VEK3DViewpoint sideways;
    sideways.SetDirections({1, 0, 0}, {0, 1, 0});
    VEKRecordingRender overview(sideways);
    DrawInto(overview);
    EXPECT_THAT(overview.GetShapes(), IsEmpty());
    EXPECT_EQ(Drawn().size(), laidOut);
}

TEST_F(FeatureLabel, WithoutACurrentWindowOnlyAViewFromTheOriginIsTheMainOne)
{
    feedback->AppendPointIndicator({}, "Label", "");
    VEKFrmLayout::GetCurrentLayout()->SetCurrentWindow(nullptr);
    ASSERT_EQ(VEKFrmLayout::FindCurrentViewer(), nullptr);
    const auto drawnFrom = [&](const VEKMathVectorf& sight, const VEKMathPointf& origin) {
        VEK3DViewpoint view;
        view.SetDirections(sight, {0, 1, 0});
        // The target lies one focus distance ahead along the sight, which puts the eye at the
        // given origin; for that the sight must have length 1.
        view.SetTarget(origin + sight * view.GetFocusDistance());
        VEKRecordingRender render(view);
        DrawInto(render);
        return !render.GetShapes().empty();
    };
    // The stand-in for the main view turns its right hand the other way from any real view, so only the origin counts.
    EXPECT_TRUE(drawnFrom({0, 0, 1}, {0, 0, 0}));
    EXPECT_TRUE(drawnFrom({0, 0, -1}, {0, 0, 0}));
    EXPECT_FALSE(drawnFrom({0, 0, 1}, {0, 0, -500}));
    EXPECT_FALSE(drawnFrom({0, 0, -1}, {0, 0, 500}));
}

TEST_F(FeatureLabel, ItOpensUnderThePointerAndFadesInFourSteps)
{
    feedback->AppendPointIndicator({}, "Label", "Details");
    // At rest the arrow has 0.8 of its colour, the text 0.9 and the outline half.
    ExpectFade(0.8F, 0.9F, 0.5F);
    user.Hover(PixelOf("Label"));
    EXPECT_THAT(DrawnTexts(), ElementsAre("Label", "Details"));
    ExpectFade(1, 1, 1);

    user.HoverNothing();
    EXPECT_THAT(DrawnTexts(), ElementsAre("Label"));
    // The second text goes at once, but the colours hold until 75 after the pointer has left.
    user.Wait(74);
    ExpectFade(1, 1, 1);
    user.Wait(1);
    ExpectFade(0.96F, 0.98F, 0.9F);
    // Coming back restores the full colours and stops the fade that had begun, so a long wait
    // changes nothing.
    user.Hover(PixelOf("Label"));
    user.Wait(1000);
    ExpectFade(1, 1, 1);

    user.HoverNothing();
    user.Wait(1000);
    // Four steps of 0.04, 0.02 and 0.1 lead from 1 to about 0.84, 0.92 and 0.6, and not to the
    // 0.8, 0.9 and 0.5 of a new label. The factors stand just below the round values because Faded
    // truncates.
    ExpectFade(0.8399999F, 0.9199999F, 0.5999999F);
    EXPECT_EQ(VEKApplication::MainApplication()->CountTimeOuts(), 0);
}

TEST_F(FeatureLabel, ItFadesAtOnceInARecordAndNeverWithoutARecorder)
{
    feedback->AppendPointIndicator({}, "Label", "");
    // During a capture the resting colours are there as soon as the pointer leaves, with no steps
    // to wait for.
    VEKRecord::GetMain()->SetMode(VEKRecord::Capture);
    user.Hover(PixelOf("Label"));
    user.HoverNothing();
    ExpectFade(0.8F, 0.9F, 0.5F);

    VEKRecord::SetMainAvailable(false);
    user.Hover(PixelOf("Label"));
    user.HoverNothing();
    user.Wait(1000);
    ExpectFade(1, 1, 1);
}

TEST_F(FeatureLabel, TheLittleArrowPinsItOpen)
{
    feedback->AppendPointIndicator({}, "Label", "Details");
    // Reads the red of one pixel, since the image itself is recoloured with the state of the
    // little arrow.
    const auto ink = [&](const char* file) { return Shape(file).image->GetPixels()[45].red; };
    // Taken once for both picks, as the little arrow keeps its place when its image turns from
    // right to left.
    const VEKPixel littleArrow = PixelOf("I_KFLRepArrowRight.png");
    user.Hover(littleArrow);
    EXPECT_THAT(DrawnTexts(), ElementsAre("Label", "Details")) << "the label opens under the little arrow too";

    user.Pick(littleArrow);
    EXPECT_EQ(ink("I_KFLRepArrowLeft.png"), Color(VEKColorMap::Highlight).red);
    // The little arrow fades as soon as the pointer leaves, without the wait that the label's own
    // colours have.
    user.HoverNothing();
    EXPECT_EQ(ink("I_KFLRepArrowLeft.png"), Faded(0.8F).red);
    EXPECT_THAT(DrawnTexts(), ElementsAre("Label", "Details"));

    user.Pick(littleArrow);
    user.HoverNothing();
    EXPECT_THAT(DrawnTexts(), ElementsAre("Label"));
    EXPECT_THAT(DrawnIcons(), Contains("I_KFLRepArrowRight.png"));
    EXPECT_THAT(owner->Take(), ElementsAre("VEKKFLUIActivateNotification", "VEKKFLUIActivateNotification"));
}

TEST_F(FeatureLabel, EachButtonSendsOneRequestWithItsLabelsFeature)
{
    feedback->AppendFeatureIndicator(build.Point({0, -30, 0}), "First", nullptr, nullptr, VEKTrue, VEKTrue);
    // This label stands for Point.2 and Point.3, yet its buttons name just the first of them.
    feedback->AppendFeaturesIndicator({build.Point({0, 30, 0}), build.Point()}, "Second", nullptr, nullptr, VEKTrue,
                                      VEKTrue);

    // Pressed again, a button asks for its feature alone once more.
    for (int press = 1; press <= 2; ++press)
        for (const auto& [label, feature] : {std::pair{"First", " Point.1"}, {"Second", " Point.2"}})
            for (const std::string button : {"Remove", "Replace"}) {
                SCOPED_TRACE(press);
                // Opens the label, as PixelOf finds no button while it is closed.
                user.Hover(PixelOf(label));
                user.Pick(PixelOf("I_KFLRep" + button + ".png"));
                EXPECT_THAT(owner->Take(), ElementsAre("VEKKFLUIRep" + button + "Notification" + feature));
                EXPECT_THAT(DrawnIcons(), Contains("I_KFLRep" + button + "Highlit.png"));
                EXPECT_EQ(viewer->GetShortHelp(), button + " this element");

                // Going back to the label's text takes both the highlight and the help from the
                // button.
                user.Hover(PixelOf(label));
                EXPECT_THAT(DrawnIcons(), Not(Contains(testing::HasSubstr("Highlit"))));
                EXPECT_EQ(viewer->GetShortHelp(), "");
            }

    user.DoublePick(PixelOf("First"));
    EXPECT_THAT(owner->Take(), ElementsAre("VEKKFLUIActivateNotification", "VEKActivate", "VEKKFLUIEditNotification"));
}

TEST_F(FeatureLabel, ANameStandsForItsFeatureAndTheLabelIsNeverHighlightedItself)
{
    const VEKListValVEKISpecObject_var features{build.Point(), build.Point({50, 50, 0})};
    // The list counts from 1, so this is the path of Point.2.
    const auto path = PartBuilder::PathOf(features[2]);
    feedback->AppendFeaturesIndicator(features, "Inputs");
    user.Hover(PixelOf("Inputs"));

    user.Hover(PixelOf("Point.2"));
    EXPECT_TRUE(editor->GetPSO()->IsMember(path.Get()));
    EXPECT_TRUE(Drawn(VEKDrawnShape::Text).back().highlighted);
    user.Pick(PixelOf("Point.2"));
    // The PSO holds what is under the pointer and is emptied when it leaves, while the pick stays
    // in the HSO.
    user.HoverNothing();
    EXPECT_EQ(editor->GetPSO()->GetSize(), 0);
    EXPECT_TRUE(editor->GetHSO()->IsMember(path.Get()));

    // The label's own path is refused, so the one member is still the picked feature.
    VEKPathElement ownPath{editor->GetISO(), (*editor->GetISO())[0]};
    editor->GetHSO()->AddElement(&ownPath);
    EXPECT_EQ(editor->GetHSO()->GetSize(), 1);

    // A feature that was taken out of the part has no path left, so nothing stands for it.
    VEKPyvUtilitiesServices::Remove(features[1]);
    user.Hover(PixelOf("Inputs"));
    user.Hover(PixelOf("Point.1"));
    for (const VEKDrawnShape& text : Drawn(VEKDrawnShape::Text))
        EXPECT_FALSE(text.highlighted) << text.text.Str();
    EXPECT_EQ(editor->GetPSO()->GetSize(), 0);
}

TEST_F(FeatureLabel, APieceThatEndsUnderThePointerLeavesNothingLit)
{
    const VEKListValVEKISpecObject_var features{build.Point(), build.Point({50, 50, 0})};
    feedback->AppendFeaturesIndicator(features, "Inputs", nullptr, nullptr, VEKTrue);
    user.Hover(PixelOf("Inputs"));
    user.Pick(PixelOf("I_KFLRepRemove.png"));
    // Replaces the features while a button is lit under the pointer. Its help must still go when
    // the pointer leaves, the label must close, and the button must be unlit when it opens again.
    feedback->SetReferenceSpecs(1, {features[2]});
    user.HoverNothing();
    EXPECT_EQ(viewer->GetShortHelp(), "");
    EXPECT_THAT(DrawnTexts(), ElementsAre("Inputs"));

    user.Hover(PixelOf("Inputs"));
    EXPECT_THAT(DrawnIcons(), Contains("I_KFLRepRemove.png"));
    user.Hover(PixelOf("Point.2"));
    ASSERT_EQ(editor->GetPSO()->GetSize(), 1);
    // The name under the pointer goes with its label and has to take its feature out of the PSO,
    // and no timer may outlive the label.
    feedback->RemoveAll();
    EXPECT_EQ(editor->GetPSO()->GetSize(), 0);
    EXPECT_EQ(VEKApplication::MainApplication()->CountTimeOuts(), 0);
}

} // namespace
