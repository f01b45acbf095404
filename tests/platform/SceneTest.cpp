/*
 * Exercises the scene layer from element paths up to pictures on disk. Paths are the values that
 * selection sets hold and that a pick reports. The viewer tests point at model positions turned
 * into pixels by the viewer itself. What the viewer or a manipulator then sends climbs to a
 * listener, which records it and keeps the last path for the test to read. The picture tests build
 * on the same fixture and check single pixels of a written file.
 */
#include <commands/VEKTransaction.h>
#include <foundation/Files.h>
#include <host/PictureRender.h>
#include <scene/VEK3DBagRep.h>
#include <scene/VEK3DGeomRep.h>
#include <scene/VEK3DManipulator.h>
#include <scene/VEK3DMarkerGP.h>
#include <scene/VEK3DPointRep.h>
#include <scene/VEK3DViewer.h>
#include <scene/VEKHSO.h>
#include <scene/VEKI3DGeoVisu.h>
#include <scene/VEKISO.h>
#include <scene/VEKModelForRep3D.h>
#include <support/Drawing.h>
#include <topology/VEKBodyBuilder.h>
#include <widgets/VEKDlgContextualMenu.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace testing;

namespace {

// A three-level path whose elements differ in type, so that searches by type name can tell them
// apart. The fixture holds its own references, so an element taken out of the path stays alive.
class Paths : public Test
{
protected:
    VEKRef<VEKISO> top = VEKMake<VEKISO>();
    VEKRef<VEKHSO> middle = VEKMake<VEKHSO>();
    VEKRef<VEKModelForRep3D> leaf = VEKMake<VEKModelForRep3D>();
    VEKPathElement path{top.Get(), middle.Get(), leaf.Get()};
};

TEST_F(Paths, ASearchLeavesTheCursorOnTheHitNearestToTheLeaf)
{
    // The cursor starts beyond the leaf: the first step towards the root gives the leaf itself,
    // not its father.
    path.InitToLeafElement();
    EXPECT_EQ(path.NextFatherElement(), leaf.Get());
    // Neither a lookup by element nor a search without a hit moves the cursor, which is still on
    // the leaf two lines below.
    EXPECT_EQ(path.FindElement(top.Get()), top.Get());
    EXPECT_FALSE(path.SearchObject("NoSuchType"));
    EXPECT_EQ(path.CurrentElement(), leaf.Get());

    // The middle element is a VEKHSO and is found under the name VEKSO. The hit moves the cursor,
    // so the next child is the leaf.
    EXPECT_EQ(path.SearchObject("VEKSO").Get(), middle.Get());
    EXPECT_EQ(path.NextChildElement(), leaf.Get());
    EXPECT_EQ(path.NextChildElement(), nullptr);
    // Walking on past the end does not count up: after two null results, one step back is enough
    // to reach the leaf.
    EXPECT_EQ(path.NextChildElement(), nullptr);
    EXPECT_EQ(path.NextFatherElement(), leaf.Get());
}

TEST_F(Paths, ASubPathFollowsTheOrderOfTheTypes)
{
    int matches = 0;
    const auto sub = path.GetSubPath({"NoSuchType", "VEKISO", "VEKModelForRep3D"}, matches);
    // The sub-path holds one element although two types are counted as matches, so the count must
    // not be taken for its length.
    EXPECT_EQ(*sub, VEKPathElement(top.Get()));
    EXPECT_EQ(sub->CurrentElement(), top.Get());
    EXPECT_EQ(matches, 2);
}

TEST_F(Paths, ASetComparesByValueAndAnnouncesABatchOnce)
{
    VEKHSO set;
    int changes = 0;
    set.AddCallback(&set, VEKXSO::SO_NOTIFICATION, [&](const VEKEvent&) { ++changes; });
    // An equal path at another address. The set must take it for the member it already has.
    VEKPathElement same = path;
    set.AddElements(&path);
    set.AddElements(&same);
    // The member added earlier keeps its three elements, so the path, now top and leaf, counts as
    // a new value and lands at index 1.
    path.RemoveElement(middle.Get());
    set.AddElements(&path);
    set.EndAddElements();
    // No removal is pending, so closing the removal batch must announce nothing and the count
    // stays at 1.
    set.EndRemoveElements();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(set.Locate(&same), 0);
    EXPECT_EQ(set.Locate(&path), 1);

    // A member edited in place can still be removed, in the middle of a walk.
    set.InitElementList();
    auto* first = VEKQuery<VEKPathElement>(set.NextElement());
    // The member now holds top alone, which is no longer the value it was added with. Removal has
    // to find it all the same.
    first->CutBelow(top.Get());
    EXPECT_TRUE(set.RemoveElement(first));
    // The second member has moved down to index 0, and the walk must still give it next rather
    // than step over it.
    EXPECT_EQ(*VEKQuery<VEKPathElement>(set.NextElement()), path);
    EXPECT_EQ(set.GetSize(), 1);
}

TEST_F(Paths, AMemberEditedInPlaceIsFoundOnlyByItsOwnSetAndOnlyWhileItHoldsIt)
{
    VEKSO first;
    VEKSO second;
    first.AddElement(&path);
    // The extra reference keeps the member alive after its set lets go, so that it can still be
    // passed to Locate.
    const VEKRef<VEKBaseUnknown> member = VEKShare(first[0]);
    second.AddElement(member.Get());
    // The first set still finds the edited member. The second was given the same object, but holds
    // the three-element value from before the cut, which the shortened path no longer equals.
    VEKQuery<VEKPathElement>(member.Get())->CutBelow(top.Get());
    EXPECT_EQ(first.Locate(member.Get()), 0);
    EXPECT_EQ(second.Locate(member.Get()), -1);

    VEKPathElement other(middle.Get());
    first.AddElement(&other);
    // With the member gone, the other path moves from index 1 to 0, and looking up the removed one
    // must not return the index it had.
    first.RemoveElement(member.Get());
    EXPECT_EQ(first.Locate(member.Get()), -1);
    EXPECT_EQ(first.Locate(&other), 0);

    const VEKRef<VEKBaseUnknown> emptied = VEKShare(first[0]);
    first.Empty();
    // A new member now sits at index 0, where the emptied one was. An index remembered from before
    // the emptying would wrongly give 0 for the old object.
    first.AddElement(&path);
    EXPECT_EQ(first.Locate(emptied.Get()), -1);
}

/// Short paths keep their elements in place and long ones in a buffer: edits and copies must not tell them apart.
TEST(LongPaths, EditsKeepTheOrderAndLetGoOfWhatTheyTakeOutAtEveryDepth)
{
    const auto pathOf = [](const std::vector<VEKBaseUnknown*>& elements) {
        VEKPathElement path;
        for (VEKBaseUnknown* element : elements)
            path.AddChildElement(element);
        return path;
    };

    // The range takes in paths on both sides of the switch from in-place storage to a buffer.
    for (std::size_t depth = 2; depth <= 9; ++depth) {
        SCOPED_TRACE(depth);
        VEKPathElement path; // The only holder of its elements.
        std::vector<VEKBaseUnknown*> expected;
        for (std::size_t rank = 0; rank < depth; ++rank) {
            // This reference ends with each turn of the loop. The vector keeps bare pointers,
            // which may be used only for elements the path still holds.
            const auto element = VEKMake<VEKBaseUnknown>();
            path.AddChildElement(element.Get());
            expected.push_back(element.Get());
        }
        // Taken once the path is complete. Only differences from this number are checked, so
        // whatever else is alive does not matter.
        const long live = VEKBaseUnknown::CountLiveObjects();

        // At depth 2 this takes out rank 1, the leaf; at depth 9 it takes out rank 4, in the
        // middle.
        path.RemoveElement(expected[depth / 2]);
        expected.erase(expected.begin() + static_cast<long>(depth / 2));
        EXPECT_EQ(VEKBaseUnknown::CountLiveObjects(), live - 1);
        EXPECT_EQ(path, pathOf(expected));
        EXPECT_EQ(path.GetLeaf(), expected.back());

        {
            // The copies hold references too. This inner scope ends them before the live objects
            // are counted again below.
            VEKPathElement copy = path;
            EXPECT_EQ(copy, path);
            EXPECT_EQ(*path.GetSubPath("VEKBaseUnknown"), path);
            // The first element is added a second time: a path may hold the same element twice,
            // and the copy grows without changing its source.
            copy.AddChildElement(expected.front());
            EXPECT_NE(copy, path);
            copy = path;
            EXPECT_EQ(copy, path);
        }

        path.CutBelow(expected.front());
        // At depth 5, one element went earlier and the cut drops three more, so four of five are
        // gone: live - 5 + 1.
        EXPECT_EQ(VEKBaseUnknown::CountLiveObjects(), live - static_cast<long>(depth) + 1);
        EXPECT_EQ(path, VEKPathElement(expected.front()));
    }
}

TEST(Sets, ALargeOneStillFindsWhatIsLeftAfterRemovals)
{
    VEKSO set;
    std::vector<VEKPathElement> paths;
    // The vector may move its paths as it grows. That does no harm, as the set keeps paths of its
    // own and needs the address only during the call.
    for (int rank = 0; rank < 500; ++rank)
        set.AddElement(&paths.emplace_back(VEKMake<VEKBaseUnknown>().Get()));
    for (std::size_t rank = 0; rank < paths.size(); rank += 2)
        set.RemoveElement(&paths[rank]);
    // Even ranks are gone and the odd ones have closed up: rank 7 is now at index 3, which is 7 /
    // 2.
    for (int rank = 0; rank < 500; ++rank)
        ASSERT_EQ(set.Locate(&paths[static_cast<std::size_t>(rank)]), rank % 2 == 0 ? -1 : rank / 2);

    // Emptied, it keeps room for those it held, and grows again past them.
    set.Empty();
    // The set held 250 members when it was emptied and now receives 500, so it has to grow again
    // on the way.
    for (VEKPathElement& path : paths)
        set.AddElement(&path);
    for (int rank = 0; rank < 500; ++rank)
        ASSERT_EQ(set.Locate(&paths[static_cast<std::size_t>(rank)]), rank);
}

TEST(Representations, OneDiesWithItsLastParent)
{
    auto first = VEKMake<VEK3DBagRep>();
    auto second = VEKMake<VEK3DBagRep>();
    first->AddChild(*VEKMake<VEK3DCustomRep>());
    // A weak reference, so it shows whether the child is alive without keeping it so. After the
    // first bag goes, the second alone holds the child.
    const VEKRepWeakRef child = first->GetChildren().front().Get();
    second->AddChild(*child);
    first = nullptr;
    ASSERT_TRUE(child);
    // Destroying a child that still has a parent must also take it out of that parent's list, or
    // the bag would keep a dead entry.
    child->Destroy();
    EXPECT_FALSE(child);
    EXPECT_THAT(second->GetChildren(), IsEmpty());
}

TEST(Representations, TheOutermostImposesOnlyWhatItsModeNames)
{
    // These belong to the geometry itself. The line type of 4 must come through, as neither
    // representation around it sets one.
    VEKGraphicAttributeSet own;
    own.SetLineType(4);
    own.IncreasePriority(1000);
    const auto inner = VEKMake<VEK3DCustomRep>(VEKMake<VEK3DMarkerGP>(VEKMathPointf(1, 0, 0), 1), own);
    inner->SetColor(10);
    inner->SetThickness(3);
    inner->SetInheritanceMode(VEKRep::InheritColor);
    inner->SetInheritanceMode(VEKRep::InheritThickness);
    VEK3DBagRep outer;
    outer.AddChild(*inner);
    outer.SetColor(20);
    outer.SetThickness(9);
    // The outer bag names color only. Its 20 therefore wins over the inner 10, while its thickness
    // of 9 is passed over and the inner 3 stays.
    outer.SetInheritanceMode(VEKRep::InheritColor);
    // The first three vectors are the images of the axes and the last is the shift. The point (1,
    // 0, 0) turns into (0, 1, 0) and then moves to (5, 1, 0).
    outer.SetMatrix(*VEKMake<VEK4x4Matrix>(VEKMathVectorf(0, 1, 0), VEKMathVectorf(-1, 0, 0), VEKMathVectorf(0, 0, 1),
                                           VEKMathVectorf(5, 0, 0)));
    VEKRecordingRender render;
    render.DrawRep(outer);

    const VEKDrawnShape& shape = render.GetShapes().at(0);
    EXPECT_EQ(shape.attributes.GetColor(), 20U);
    EXPECT_EQ(shape.attributes.GetThickness(), 3U);
    EXPECT_EQ(shape.attributes.GetLineType(), 4U);
    EXPECT_EQ(shape.attributes.GetPickMode(), VEKRep::Pickable);
    EXPECT_THAT(shape.points, ElementsAre(IsAt(5, 1, 0)));
}

/// Notes what climbs to it as "sender:notification".
class Listener : public VEKCommand
{
public:
    // Notes the notification, then keeps the path if it is one that carries a path, which may be
    // null when nothing was hit. Other kinds leave the earlier path as it was. The return value
    // stops the climb here.
    VEKNotifPropagationMode AnalyseNotification(VEKCommand* sender, VEKNotification* notification) override
    {
        heard.push_back(sender->GetName().Str() + ":" + notification->IsA());
        if (auto* pointed = VEKQuery<VEKVueNotification>(notification))
            path = pointed->GetPath(sender);
        // Must stay last: tests use the reaction to destroy the sending manipulator or to end the
        // viewer, so the sender may not be touched afterwards.
        if (react)
            react(*sender, *notification);
        return VEKNotifDontTransmitToFather;
    }

    // Leaves the list empty, so each check sees just what was heard since the one before.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    VEKRef<VEKPathElement> path;
    std::function<void(VEKCommand&, VEKNotification&)> react;
};

// A viewer on a box with sides of 20 and an initially empty set of further things to show.
class Viewing : public Test
{
protected:
    Viewing()
    {
        viewer->SetRoot(VEKPathElement(box.Get()));
        viewer->SetISO(&iso);
    }

    // Runs while the listener and the set still exist, since members are destroyed after this
    // body. The viewer may already have ended during a test, in which case the weak reference is
    // empty.
    ~Viewing() override
    {
        if (viewer)
            viewer->RequestDelayedDestruction();
        VEKTransaction::Flush();
    }

    // Puts a point into the displayed set and returns its representation, so that a test can
    // change how it is shown or picked.
    VEKRef<VEK3DRep> ShowPoint(const VEKMathPointf& point)
    {
        const auto model = VEKMake<VEKModelForRep3D>();
        model->SetRep(VEKMake<VEK3DPointRep>(point, VEK3DMarkerGP::Cross));
        iso.AddElement(model.Get());
        return VEKShare(model->GetRep());
    }

    // Gives the leaf of the path last heard. The pointer is bare and is good only as long as the
    // listener keeps that path.
    VEKBaseUnknown* Click(const VEKMathPointf& point)
    {
        viewer->Click(viewer->ToPixel(point));
        return listener.path ? listener.path->GetLeaf() : nullptr;
    }

    // Must be declared before the viewer, whose constructor is given its address.
    Listener listener;
    VEKISO iso;
    VEKRef<VEKBody> box = VEKBodyBuilder::Box({0, 0, 0}, {20, 20, 20});
    VEKWeak<VEK3DViewer> viewer = new VEK3DViewer(&listener);
};

TEST_F(Viewing, APickFindsTheSmallestCellInFront)
{
    // Looking down this direction, the faces at x = 20, y = 20 and z = 20 turn towards the eye.
    viewer->GetMain3DViewpoint().SetDirections({-1, -2, -3}, {0, 1, 0});
    // Two face centers, the middle of an edge and a corner. The edge and corner points also lie on
    // faces, so the smaller cell has to win.
    for (const VEKMathPointf point : {VEKMathPointf(10, 10, 20), {20, 10, 10}, {10, 20, 20}, {20, 20, 20}}) {
        const auto* cell = VEKQuery<VEKCell>(Click(point));
        ASSERT_TRUE(cell);
        EXPECT_THAT(cell->GetPosition(), IsAt(point.x, point.y, point.z));
    }
    // Going back from this corner against the view direction, the line leaves the box near (6.7,
    // 13.3, 20), well inside a face.
    EXPECT_EQ(VEKQuery<VEKCell>(Click({0, 0, 0}))->GetDimension(), 2) << "the far corner is behind a face";
}

TEST_F(Viewing, WhatIsHiddenOrUnpickableLetsThePickThrough)
{
    // The point lies in front of the box face at z = 20, on the same line of sight as the click
    // below.
    const VEKRef<VEK3DRep> point = ShowPoint({10, 10, 30});
    Click({10, 10, 0});
    EXPECT_EQ(*listener.path, VEKPathElement({&iso, iso[0]}));
    point->SetPickMode(VEKRep::Unpickable);
    EXPECT_TRUE(VEKQuery<VEKFace>(Click({10, 10, 0})));
    // Made pickable again first, so that only hiding can explain why the next click reaches the
    // face.
    point->SetPickMode(VEKRep::Pickable);
    point->SetShowMode(VEKRep::Hidden);
    EXPECT_TRUE(VEKQuery<VEKFace>(Click({10, 10, 0})));
}

TEST_F(Viewing, ThePointerEntersMovesAndLeaves)
{
    // The first hover enters the box; the second stays on it and so counts as a move.
    viewer->Hover(viewer->ToPixel({10, 10, 0}));
    viewer->Hover(viewer->ToPixel({11, 10, 0}));
    viewer->DoubleClick(viewer->ToPixel({11, 10, 0}));
    EXPECT_THAT(listener.Take(),
                ElementsAre("Selector:VEKPreactivate", "Selector:VEKMove", "Selector:VEKActivate", "Selector:VEKEdit"));
    // This pixel is off the box. Leaving is told first, then the context request comes from the
    // Indicator, with no path since nothing lies there.
    viewer->RightClick({1, 1});
    EXPECT_THAT(listener.Take(), ElementsAre("Selector:VEKEndPreactivate", "Indicator:VEKContext"));
    EXPECT_FALSE(listener.path);
}

TEST_F(Viewing, ADragGivesEachStepsIncrementAlongTheAllowedDirection)
{
    auto* manipulator =
        new VEK3DManipulator(&listener, "Handle", ShowPoint({-30, 0, 0}).Get(), VEK3DManipulator::DirectionTranslation);
    manipulator->SetDirection({1, 0, 1});
    std::vector<VEKMathPointf> steps;
    listener.react = [&](VEKCommand& sender, VEKNotification& notification) {
        // Entering and pressing the handle are heard here too, but have no increment to ask for.
        if (!notification.IsAKindOf(VEKManipulator::GetVEKManipulate()))
            return;
        const VEKVar<VEKTransformationNotification> move =
            sender.SendCommandSpecificObject(VEKTransformationNotification::ClassName(), &notification);
        // Each increment counts from the previous step: -30 to -28 gives 2, then -28 to -25 gives
        // 3. Motion in y is dropped, and z follows x because of the direction (1, 0, 1).
        steps.emplace_back(move->GetTransformation().GetVector());
        // Destroys the handle inside its own notification. The third drag and the release must
        // then send nothing.
        if (steps.size() == 2)
            manipulator->Destroy();
    };
    viewer->Press(viewer->ToPixel({-30, 0, 0}));
    for (const float x : {-28.0F, -25.0F, -20.0F})
        viewer->Drag(viewer->ToPixel({x, 7, 0}));
    viewer->ReleaseButton();

    EXPECT_THAT(steps, ElementsAre(IsAt(2, 0, 2), IsAt(3, 0, 3)));
    EXPECT_THAT(listener.Take(), ElementsAre("Handle:VEKPreactivate", "Handle:VEKActivate", "Handle:VEKManipulate",
                                             "Handle:VEKManipulate"));
}

TEST_F(Viewing, AnEventMayEndTheViewer)
{
    listener.react = [&](VEKCommand&, VEKNotification&) { viewer->RequestDelayedDestruction(); };
    // The viewer ends itself while handling its own event, and has to be gone once the call
    // returns.
    viewer->RightClick(viewer->ToPixel({10, 10, 0}));
    EXPECT_FALSE(viewer);
}

TEST_F(Viewing, PanningKeepsThePointUnderThePointerOnAStretchedScreen)
{
    viewer->GetMain3DViewpoint().SetStretch(2);
    // Taken after the stretch is set, because the stretch changes where the point falls on the
    // screen.
    const VEKPixel start = viewer->ToPixel({5, 5, 0});
    // The steps add up to the last position, 30 right and 40 up, whatever lies between. Checking
    // both axes shows that the stretch is allowed for in each.
    viewer->Navigate(VEKViewer::Gesture::Translate, {start, {start.x + 10, start.y}, {start.x + 30, start.y - 40}});
    EXPECT_NEAR(viewer->ToPixel({5, 5, 0}).x, start.x + 30, 1e-2);
    EXPECT_NEAR(viewer->ToPixel({5, 5, 0}).y, start.y - 40, 1e-2);
}

class Pictures : public Viewing
{
protected:
    ~Pictures() override { std::filesystem::remove(file); }

    /// In the picture that was last written.
    VEKColor ColorAt(const VEKMathPointf& point) const
    {
        const auto image = VEKPixelImage::CreateFromFile(file);
        const VEKPixel pixel = viewer->ToPixel(point);
        // Pixels are stored row by row: in a picture 100 wide, pixel (12.6, 7.2) is entry 712.
        // This relies on the picture having the size of the viewer.
        return image->GetPixels().at(static_cast<int>(pixel.y) * image->GetWidth() + static_cast<int>(pixel.x));
    }

    // The process number keeps test processes that run at the same time from sharing a file.
    std::string file = TempDir() + "picture" + std::to_string(getpid());
};

TEST_F(Pictures, ShowAHighlightedFaceWhereItIsPicked)
{
    VEKHSO highlighted;
    viewer->SetHighlightSets(&highlighted, nullptr);
    viewer->Reframe();
    // Writes a new picture for each color asked for, so that changes to the highlighted set show.
    const auto colorAt = [&](const VEKMathPointf& point) {
        EXPECT_TRUE(PictureRender::WritePng(*viewer, file));
        return ColorAt(point);
    };
    const VEKColor plain = colorAt({12, 7, 0});
    // This position is 2 units to the left of the box, where nothing is drawn.
    EXPECT_EQ(colorAt({-2, 7, 0}), viewer->GetVEKColormap().GetColor(VEKColorMap::Background));
    EXPECT_GT(plain.red, plain.blue);

    Click({12, 7, 0});
    highlighted.AddElement(listener.path.Get());
    EXPECT_LT(colorAt({12, 7, 0}).blue, plain.blue);
    // The picture itself is a plain file, so no folder can exist below it and writing has to fail.
    EXPECT_FALSE(PictureRender::WritePng(*viewer, file + "/below/a/file.png"));
}

TEST_F(Pictures, ALineIsFaintOnlyWhereItIsBehindAFace)
{
    // The line runs behind the box, whose back is at z = 0. At x = -20 it is in the open and dark;
    // at x = 10 the box covers it.
    const auto line = VEKBodyBuilder::Polyline({{-40, 10, -5}, {18, 10, -5}});
    iso.AddElement(line.Get());
    ASSERT_TRUE(PictureRender::WritePng(*viewer, file));
    EXPECT_LT(ColorAt({-20, 10, 0}).red, 50);
    EXPECT_GT(ColorAt({10, 10, 0}).red, 100);
}

TEST_F(Pictures, AnIconThatIsCutShortIsNoImage)
{
    for (const char* name : {"I_Point", "I_KFLRepRemove.png"}) {
        const VEKString path = VEKGetImagePathName(name);
        ASSERT_TRUE(VEKPixelImage::CreateFromFile(path)) << name;
        const std::string bytes = *VEKReadFile(path.Str());
        // A PNG ends with a chunk of 12 bytes, so cutting 17 also breaks the chunk before it.
        for (const std::size_t size : {std::size_t(0), std::size_t(20), bytes.size() / 2, bytes.size() - 17}) {
            VEKReplaceFile(file, bytes.substr(0, size));
            EXPECT_FALSE(VEKPixelImage::CreateFromFile(file)) << name << " cut at " << size;
        }
    }
    EXPECT_TRUE(VEKGetImagePathName("../icons/I_Point.bmp").IsEmpty());
}

TEST_F(Pictures, AnIconThatCannotBeReadIsNamedOnceAndGivesNoImage)
{
    const std::string png = *VEKReadFile(VEKGetImagePathName("I_KFLRepRemove.png").Str());
    std::string badDepth = png;
    // Offset 24 follows the signature (8), the chunk's length and type (4 + 4), and width and
    // height (4 + 4).
    badDepth[24] = 3; // IHDR: a bit depth that PNG has not.
    const std::string cases[] = {"not an icon", "BM" + std::string(60, '\xFF'), badDepth, png.substr(0, 40)};
    int number = 0;
    for (const std::string& bytes : cases) {
        // A path of its own for each case, since a file already reported is not named again.
        const std::string path = file + "-" + std::to_string(++number);
        VEKReplaceFile(path, bytes);
        internal::CaptureStderr();
        for (int time = 0; time < 3; ++time)
            EXPECT_FALSE(VEKPixelImage::CreateFromFile(path)) << path;
        const std::string told = internal::GetCapturedStderr();
        EXPECT_THAT(told, StartsWith(path + ": ")) << bytes;
        // Searching from position 1 skips the mention at the very start, so a second report would
        // be found.
        EXPECT_EQ(told.find(path, 1), std::string::npos) << told;
        std::filesystem::remove(path);
    }

    internal::CaptureStderr();
    EXPECT_FALSE(VEKPixelImage::CreateFromFile(VEKGetImagePathName("NoSuchIcon")));
    EXPECT_FALSE(VEKPixelImage::CreateFromFile(file + "-folder/"));
    // The message is about the folder path alone: a name that is not found adds no line.
    EXPECT_THAT(internal::GetCapturedStderr(), Eq(file + "-folder/: is not there; the icon is left out\n"));
}

TEST_F(Pictures, AnIconThatIsNoPlainFileIsNamedOnceWithTheReason)
{
    namespace fs = std::filesystem;
    const fs::path folder = file + "-resources";
    const fs::path icons = folder / "icons";
    fs::create_directories(icons / "I_Folder");
    // Opening a pipe to read it can wait forever for a writer, so the kind of file must be known
    // before it is opened.
    ASSERT_EQ(mkfifo((icons / "I_Pipe.bmp").c_str(), 0600), 0);
    fs::create_symlink(icons / "gone.png", icons / "I_Nowhere.png");
    fs::create_symlink(icons / "I_Loop", icons / "I_Loop");
    // The setting holds for the whole process and is taken back below, so that later tests find
    // their own icons.
    setenv("VEKResourcePath", folder.c_str(), 1);
    const std::pair<const char*, std::string> cases[] = {
        {"I_Folder", "I_Folder: is a folder, not a file"},
        {"I_Pipe", "I_Pipe.bmp: is not a plain file"},
        {"I_Nowhere", "I_Nowhere.png: is a link that leads nowhere"},
        {"I_Loop", "I_Loop: is a link that loops"},
    };
    for (const auto& [name, told] : cases) {
        const VEKString path = VEKGetImagePathName(name);
        internal::CaptureStderr();
        for (int time = 0; time < 3; ++time)
            EXPECT_FALSE(VEKPixelImage::CreateFromFile(path)) << name;
        EXPECT_EQ(internal::GetCapturedStderr(), (icons / told).string() + "; the icon is left out\n") << name;
    }
    // A name with nothing behind it gives no path at all, unlike the broken entries above, which
    // do get one and are then reported.
    EXPECT_TRUE(VEKGetImagePathName("I_Absent").IsEmpty());
    unsetenv("VEKResourcePath");
    fs::remove_all(folder);
}

TEST(Images, ZoomingDoesNotBleedInvisibleColors)
{
    VEKPixelImage image(2, 1, VEKPixelImage::RGBA, {{34, 34, 34, 200}, {0, 255, 0, 0}});
    image.ReplaceColor({34, 34, 34}, {255, 0, 0});
    // Colors count by their opacity: the invisible green weighs nothing, and alpha is the mean of
    // 200 and 0. A plain mean would give (127, 127, 0).
    EXPECT_THAT(image.CreateZoomedCopy(0.5F)->GetPixels(), ElementsAre(VEKColor{255, 0, 0, 100}));
    EXPECT_FALSE(image.CreateZoomedCopy(0));
}

} // namespace
