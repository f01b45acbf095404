/*
 * Checks that arrows, circles, lines and text symbols keep their size in screen millimetres while
 * the view is zoomed or stretched. OnScreen records what a primitive draws and turns the model
 * points back into millimetres; the ScreenSized tests go through it, each run in three views. The
 * plain tests further down cover text anchors, the stored background setting, picking,
 * allocations, the ownership of reps and the severity colours. The background test expects to find
 * nothing stored and then writes to a shared repository, so what ran earlier in the same process
 * matters to it.
 */
#include <foundation/VEKSysSettingRepository.h>
#include <quorlith/feedback/VEKGuiGraphicAttributeSet.h>
#include <quorlith/feedback/VEKGuiTextSymbolGP.h>
#include <quorlith/feedback/VEKWyd3DISO.h>
#include <quorlith/feedback/VEKWyd3DLineGP.h>
#include <quorlith/feedback/VEKWydCircleOnScreenGP.h>
#include <quorlith/feedback/VEKWydFixedArrowGP.h>
#include <scene/VEK3DPointRep.h>
#include <scene/VEKDiscardingRender.h>
#include <scene/VEKIWydRepsContainer.h>
#include <scene/VEKPickingRender.h>
#include <support/Drawing.h>

using namespace testing;

#ifdef QUORLITH_SANITIZE
// Declared by hand for the allocation test: the first function is told of each allocation and its
// size, the second of each release.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
#endif

namespace {

using Arrow = VEKWydFixedArrowGP;

/// What the primitive draws, in millimetres of the screen from the middle of the view.
std::vector<VEKDrawnShape> OnScreen(VEKDynamicGP& primitive, float zoom = 1, float stretch = 1)
{
    VEK3DViewpoint view;
    // A nearer eye magnifies: zoom 8 leaves an eighth of the focus distance, so a primitive sized
    // in model units would come out eight times too large.
    view.SetFocusDistance(view.GetFocusDistance() / zoom);
    view.SetStretch(stretch);
    VEKRecordingRender render(view);
    render.DrawDynamicGP(primitive);
    std::vector<VEKDrawnShape> shapes = render.GetShapes();
    // Positions are measured from the pixel of the model's origin. Pixel rows count downwards,
    // hence middle.y - pixel.y below, and depth is dropped, so expected points have z = 0.
    const VEKPixel middle = view.ToPixel({}, {});
    for (VEKDrawnShape& shape : shapes) {
        for (VEKMathPointf& point : shape.points) {
            const VEKPixel pixel = view.ToPixel(point, {});
            point = VEKMathPointf(VEKMathVectorf(pixel.x - middle.x, middle.y - pixel.y, 0) * VEKViewport::MMPerPixel);
        }
    }
    return shapes;
}

struct View
{
    float zoom;
    float stretch;
};

class ScreenSized : public TestWithParam<View>
{
protected:
    static auto Draw(VEKDynamicGP& primitive) { return OnScreen(primitive, GetParam().zoom, GetParam().stretch); }
};

// One plain view, one close up, and one far off with unequal axes; the expected millimetres are
// the same in all three.
INSTANTIATE_TEST_SUITE_P(Views, ScreenSized, Values(View{1, 1}, View{8, 1}, View{0.25F, 2}));

TEST_P(ScreenSized, AnArrowKeepsItsMillimetres)
{
    Arrow arrow({}, {0, 1, 0}, 8, 5, 2, 1, 1, Arrow::FilledHead);
    arrow.AssociateText("Up", 1);
    const auto shapes = Draw(arrow);
    // Outline, text and filled head, in that order. The tip is at 8, the head's base at 8 - 5 = 3
    // with a corner 1 to each side, and the shaft starts 1 away from the origin.
    ASSERT_EQ(shapes.size(), 3U);
    EXPECT_THAT(shapes[0].points,
                ElementsAre(IsAt(0, 1, 0), IsAt(0, 3, 0), IsAt(-1, 3, 0), IsAt(0, 8, 0), IsAt(1, 3, 0), IsAt(0, 3, 0)));
    EXPECT_THAT(shapes[1].points, ElementsAre(IsAt(-3, 3, 0)));
    EXPECT_EQ(shapes[1].anchor, VEKBottomCenter);
    EXPECT_THAT(shapes[2].points, ElementsAre(IsAt(-1, 3, 0), IsAt(0, 8, 0), IsAt(1, 3, 0)));

    // Reversing maps each height y to 8 - y: the start goes from 1 to 7, the base from 3 to 5 and
    // the tip from 8 to 0.
    arrow.ReverseDirection(1);
    EXPECT_THAT(Draw(arrow)[0].points,
                ElementsAre(IsAt(0, 7, 0), IsAt(0, 5, 0), IsAt(-1, 5, 0), IsAt(0, 0, 0), IsAt(1, 5, 0), IsAt(0, 5, 0)));
}

TEST_P(ScreenSized, AnArrowThatIsToldSoPointsAlongItsDirectionAsSeen)
{
    // The model direction is widened by the stretch so that it is seen as (3, 4) in each view. At
    // length 10 the tip, fourth point of the outline, is then at (6, 8).
    Arrow arrow({}, {3 * GetParam().stretch, 4, 0}, 10, 5, 2, 1, 1, Arrow::FilledHead);
    EXPECT_THAT(Draw(arrow)[0].points[3], IsAt(6, 8, 0));
}

TEST_P(ScreenSized, ACircleStaysRound)
{
    VEKWydCircleOnScreenGP circle({}, 10);
    circle.AssociateText("A", VEKMathDirection2D(3, 4));
    const auto shapes = Draw(circle);
    ASSERT_EQ(shapes[0].points.size(), 16U);
    for (const VEKMathPointf& point : shapes[0].points)
        EXPECT_NEAR(point.DistanceTo({}), 10, 1e-3);
    EXPECT_THAT(shapes[0].points.back(), IsAt(10, 0, 0));
    // The text stands at 1.2 times the radius: 12 along (0.6, 0.8) is (7.2, 9.6).
    EXPECT_THAT(shapes[1].points, ElementsAre(IsAt(7.2, 9.6, 0)));
    EXPECT_EQ(shapes[1].anchor, VEKBottomLeft);

    // Seen from the front this direction has no length, so there is nothing to normalise; the text
    // must still land at a definite place, 12 above the centre.
    circle.AssociateText("A", VEKMathDirection(0, 0, 1));
    EXPECT_THAT(Draw(circle)[1].points, ElementsAre(IsAt(0, 12, 0)));
    EXPECT_EQ(Draw(circle)[1].anchor, VEKTopRight);
}

TEST_P(ScreenSized, ALineKeepsItsMillimetres)
{
    // Unlike the arrow's, this direction is not widened by the stretch, and yet the end is (6, 8)
    // in the stretched view too.
    VEKWyd3DLineGP ray({}, {3, 4, 0}, 10);
    EXPECT_THAT(Draw(ray)[0].points, ElementsAre(IsAt(0, 0, 0), IsAt(6, 8, 0)));
    // With a second direction only a cross stroke is drawn, 10 out along the first and centred
    // there, 4 long from -2 to 2.
    VEKWyd3DLineGP tick({}, {1, 0, 0}, 10, {0, 1, 0}, 4);
    EXPECT_THAT(Draw(tick)[0].points, ElementsAre(IsAt(10, -2, 0), IsAt(10, 2, 0)));
}

TEST_P(ScreenSized, ATextSymbolPointsAlongItsDirectionAsSeen)
{
    VEKGuiTextSymbolGP symbol({}, {3 * GetParam().stretch, 4, 0}, 10, 5);
    symbol.SetDecal(5);
    symbol.SetRatio(1);
    const auto shapes = Draw(symbol);
    ASSERT_EQ(shapes.size(), 2U) << "an empty text is not drawn";
    // Along (0.6, 0.8) the head's base is centred 5 out at (3, 4), with corners 1 to each side.
    // The leader goes on to 15, which is (9, 12), and then runs 5 to the right.
    EXPECT_THAT(shapes[0].points, ElementsAre(IsAt(0, 0, 0), IsAt(2.2, 4.6, 0), IsAt(3.8, 3.4, 0), IsAt(0, 0, 0)));
    EXPECT_THAT(shapes[1].points, ElementsAre(IsAt(3, 4, 0), IsAt(9, 12, 0), IsAt(14, 12, 0)));

    // The form that takes a second direction, and forgets it, sizes the arrow from the leader.
    VEKGuiTextSymbolGP shorter({}, {3 * GetParam().stretch, 4, 0}, {0, 0, 1}, 14);
    VEKGuiTextSymbolGP same({}, {3 * GetParam().stretch, 4, 0}, 14, 2);
    for (VEKGuiTextSymbolGP* each : {&shorter, &same}) {
        each->SetDecal(5);
        each->SetRatio(1);
    }
    const auto drawn = Draw(shorter);
    const auto expected = Draw(same);
    // The loop indexes both lists by the length of the first, so a difference in length has to
    // stop the test here.
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t shape = 0; shape < drawn.size(); ++shape)
        EXPECT_EQ(drawn[shape].points, expected[shape].points);
}

TEST(ScreenSizedText, TheAnchorKeepsItOutside)
{
    // Unit vectors along an axis get a centred anchor and slanted ones a corner. The last three
    // cases are shorter than a unit and get a corner although they lie on an axis: (1, 0) gives 3,
    // (0.5, 0) gives 6.
    const std::tuple<double, double, int> cases[] = {{1, 0, 3},      {-1, 0, 5},    {0, 1, 1},      {0, -1, 7},
                                                     {-0.6, 0.8, 2}, {0.6, 0.8, 0}, {0.6, -0.8, 6}, {-0.6, -0.8, 8},
                                                     {0, 0.5, 8},    {0.5, 0, 6},   {-0.5, 0, 8}};
    for (const auto& [x, y, anchor] : cases)
        EXPECT_EQ(VEKWydCircleOnScreenGP::ComputeTextPosition(x, y), anchor) << x << ", " << y;
}

TEST(ScreenSizedText, TheBackgroundFollowsTheSettingAtEachDrawing)
{
    VEKWydCircleOnScreenGP circle({}, 1);
    circle.AssociateText("A", VEKMathDirection());
    Arrow arrow;
    arrow.AssociateText("A", 1);
    // Has to come before the first WriteAttr, since it checks the default.
    EXPECT_TRUE(OnScreen(circle)[1].background && OnScreen(arrow)[1].background) << "with nothing stored";
    // Mode 1 removes the background from both; 0 and 2 leave it to the arrow's own flag, which the
    // circle does not have. The circle's text is set once, before the loop, so a change in its
    // background shows that the setting is read while drawing.
    for (const auto& [mode, own] : {std::pair{0, 1}, {1, 1}, {2, 1}, {0, 0}}) {
        VEKSysSettingRepository::GetRepository("WyndrelGlobalUserSettings")
            ->WriteAttr("3DTagsTransparentBackgroundMode", &mode);
        arrow.AssociateText("A", own);
        EXPECT_EQ(OnScreen(circle)[1].background, mode != 1);
        EXPECT_EQ(OnScreen(arrow)[1].background, mode != 1 && own);
    }
}

TEST(FixedArrow, MarkerStylesStandFromTheModelsOrigin)
{
    const std::tuple<int, int, unsigned> cases[] = {{2, 1, 0}, {3, 8, 0}, {4, 1, 0x2000}, {5, 8, 0x2000}};
    for (const auto& [style, symbol, addedBits] : cases) {
        // The arrow is placed at y = 50, but the expected points are counted from the origin, so a
        // style that used the position would fail.
        Arrow arrow({0, 50, 0}, {0, 1, 0}, 8, 4, 0, 1, 1, style);
        const auto shapes = OnScreen(arrow);
        ASSERT_EQ(shapes.size(), 3U);
        EXPECT_THAT(shapes[0].points.front(), IsAt(1.7, 5, 0));
        EXPECT_THAT(shapes[1].points, ElementsAre(IsAt(0, 0, 0), IsAt(0, 3.3, 0)));
        EXPECT_EQ(shapes[2].symbol, symbol);
        EXPECT_EQ(shapes[2].attributes.GetWord(), VEKGraphicAttributeSet::DefaultWord | addedBits);
    }
}

TEST(FixedArrow, TheExtendedAreaIsASquareThatOnlyPickingSees)
{
    Arrow arrow({}, {1, 0, 0}, 20, 5, 15, 1, 1, Arrow::Outline);
    // Each probe has its own view and render, so hits do not add up from one point to the next.
    const auto isHitAt = [&](float x, float y) {
        const VEK3DViewpoint view;
        VEKPickingRender render(view, view.ToPixel({x, y, 0}, {}), 2);
        render.DrawDynamicGP(arrow);
        return !render.GetPickPaths().IsEmpty();
    };
    EXPECT_EQ(OnScreen(arrow).size(), 1U);
    // The square has the arrow's length of 20 as its side: x from 0 to 20, y from -10 to 10.
    EXPECT_TRUE(isHitAt(2, 9) && isHitAt(18, -9));
    EXPECT_FALSE(isHitAt(10, 11) || isHitAt(21, 5));
    arrow.SetExtendedArea(0);
    EXPECT_FALSE(isHitAt(2, 9));
    EXPECT_TRUE(isHitAt(2, 0));

    // In depth too the square stands where the arrow does, so that what lies in front of it is picked first.
    Arrow raised({0, 0, 5}, {1, 0, 0}, 20, 5, 15, 1, 1, Arrow::Outline);
    const VEK3DViewpoint view;
    VEKPickingRender render(view, view.ToPixel({2, 9, 5}, {}), 2);
    render.DrawDynamicGP(raised);
    const VEKPickPathList picked = render.GetPickPaths();
    // One path, not two, and pick lists count from 1.
    ASSERT_EQ(picked.Size(), 1);
    EXPECT_THAT(picked[1]->GetPoint(), IsAt(2, 9, 5));
}

// Allocations are counted through the address sanitizer's hooks, so only its build has this test.
#ifdef QUORLITH_SANITIZE
TEST(FixedArrow, ItsOutlineAndATextSymbolAreDrawnWithoutAllocating)
{
    Arrow arrow({}, {1, 0, 0}, 8, 5, 0, 1, 1, Arrow::Outline);
    VEKGuiTextSymbolGP symbol({}, {1, 0, 0}, 6, 3);
    // Long enough that copying it into a std::string would allocate and be counted.
    symbol.AssociateText("A name too long to be kept inside a string");
    VEKDiscardingRender render;
    const auto draw = [&] {
        render.DrawPrimitive(arrow, {}, 0);
        render.DrawPrimitive(symbol, {}, 1);
    };
    draw(); // Meta-objects are made on first use.
    // Static, because a lambda passed as a plain function pointer cannot capture a local.
    static int allocations = 0;
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { ++allocations; },
                                              [](const volatile void*) {});
    draw();
    EXPECT_EQ(allocations, 0);
}
#endif

TEST(RepHolder, HandsBackTheReplacedRepAndEndsTheOneItHolds)
{
    auto holder = VEKMake<VEKWyd3DISO>();
    VEKIWydRepsContainer_var container = holder;
    EXPECT_EQ(container->GetRep(), nullptr);
    EXPECT_FALSE(container->SetRep(VEKMake<VEK3DPointRep>(VEKMathPointf(), 1).Get()));
    // The temporary reference to the rep ended with the previous statement, so from here the
    // holder is what keeps it alive.
    const VEKRepWeakRef first = holder->GetAttachedRep();

    const VEKRef<VEK3DRep> replaced = container->SetRep(VEKMake<VEK3DPointRep>(VEKMathPointf(), 2).Get());
    const VEKRepWeakRef second = holder->GetAttachedRep();
    EXPECT_EQ(replaced.Get(), first.Get());
    EXPECT_THAT(VEKQuery<VEK3DBagRep>(container->GetRep())->GetChildren(), ElementsAre(VEKShare(second.Get())));
    EXPECT_EQ(container->GetRep()->GetModelIdentificator().GetId(), holder.Get());

    // Both variables refer to one object, so both must let go before it ends and takes its rep
    // along.
    container = nullptr;
    holder = nullptr;
    EXPECT_FALSE(second);
}

TEST(DisplayAttributes, TheFirstSeverityInRankWins)
{
    using Set = VEKGuiGraphicAttributeSet;
    // Bits 25 to 28 make up 0x1E000000. With all set, bit 26 wins (info); 25 and 27 each win over
    // 28. The last case sets every other bit and gets no icon and colour 0.
    const std::tuple<std::uint64_t, const char*, int> cases[] = {
        {~0ULL, "I_WydInfoP2.bmp", 246},
        {1 << 25 | 1 << 28, "I_WydInterroP2.bmp", 245},
        {1 << 27 | 1 << 28, "I_WydWarningP2.bmp", 244},
        {1 << 28, "I_WydErrorP2.bmp", 247},
        {~0x1E000000ULL, "", 0},
    };
    for (const auto& [flags, icon, color] : cases) {
        const Set set(flags);
        EXPECT_EQ(set.iconName, icon);
        EXPECT_THAT((std::array{set.faceColor, set.edgeColors[2], set.vertexColors[1]}), Each(color));
        EXPECT_EQ(set.graphicAttributes.GetColor(), 253U);
    }
}

} // namespace
