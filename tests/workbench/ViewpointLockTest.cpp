#include <quorlith/workbench/VEKSurfacicBasic3DViewpointEditor.h>
#include <quorlith/workbench/VEKSurfacicLockViewPointManipulation.h>
#include <scene/VEKViewerEvent.h>
#include <support/Drawing.h>
#include <support/Session.h>

#include <numbers>

using namespace testing;

namespace {

using Gesture = VEKViewer::Gesture;
using Lock = VEKSurfacicLockViewPointManipulation;
using Restricted = VEKSurfacicBasic3DViewpointEditor;

constexpr double Step = std::numbers::pi / 160;

class ViewpointLock : public Session
{
protected:
    static void Ask(const VEKString& name)
    {
        const VEKTransaction transaction;
        const Lock manipulation(&name);
    }

    static void LockView() { Ask("Translate_Rotate_Zoom"); }
    static void UnlockView() { Ask("Default_ViewManip"); }

    VEKViewpointEditor* Installed() const { return viewer->GetViewpointEditor(); }

    VEK3DViewpoint& view = viewer->GetMain3DViewpoint();
    VEKWeak<VEKViewpointEditor> original = Installed();
};

TEST_F(ViewpointLock, UnlockingGivesBackTheVeryEditor)
{
    const long objects = VEKBaseUnknown::CountLiveObjects();
    for (const bool byProbe : {false, true}) {
        EXPECT_FALSE(Lock::IsRestrictedEditorInstalled(true));
        LockView();
        const VEKWeak<VEKViewpointEditor> restricted = Installed();
        EXPECT_TRUE(Lock::IsRestrictedEditorInstalled(false));
        EXPECT_EQ(Installed(), restricted.Get());

        if (byProbe) {
            EXPECT_TRUE(Lock::IsRestrictedEditorInstalled(true));
        }
        UnlockView();
        EXPECT_EQ(Installed(), original.Get());
        EXPECT_EQ(VEKBaseUnknown::CountLiveObjects(), objects);
    }
}

TEST_F(ViewpointLock, LockedTwiceItUnlocksToAPlainEditor)
{
    LockView();
    const VEKWeak<VEKViewpointEditor> first = Installed();
    LockView();
    EXPECT_FALSE(first) << "the restricted editor that was replaced has ended";
    UnlockView();
    EXPECT_STREQ(Installed()->IsA(), "VEKBasic3DViewpointEditor");
    EXPECT_EQ(VEKQuery<VEKBasic3DViewpointEditor>(Installed())->GetMode(), 10);
    EXPECT_EQ(Installed()->GetName(), "Tmp_ViewpointEditor");
}

TEST_F(ViewpointLock, TheSavedEditorEndsWithTheWindow)
{
    LockView();
    user.CloseWindow();
    EXPECT_FALSE(original);
    UnlockView();
    EXPECT_FALSE(Lock::IsRestrictedEditorInstalled(false));
}

TEST_F(ViewpointLock, ItLeavesAloneWhatItDoesNotKnow)
{
    Ask("Fly");
    const Lock nameless(nullptr);
    Lock::SetManipulationMode(3);
    viewer->SetMainViewpoint(*VEKMake<VEK2DViewpoint>());
    LockView();
    EXPECT_EQ(Installed(), original.Get());

    viewer->SetMainViewpoint(view);
    auto* foreign = new VEKViewpointEditor("Foreign");
    viewer->SetViewpointEditor(foreign);
    LockView();
    EXPECT_EQ(Installed(), foreign);
}

TEST_F(ViewpointLock, ALockedDragTurnsInTheScreenByTheFixedStep)
{
    LockView();
    user.Navigate(Gesture::Rotate, {{100, 100}, {300, 100}});
    EXPECT_THAT(view.GetUpDirection(), IsAt(0, 1, 0));
    user.Navigate(Gesture::Rotate, {{100, 100}, {100, 101}, {100, 201}, {100, 500}, {100, 0}});
    EXPECT_THAT(view.GetUpDirection(), IsAt(-std::sin(2 * Step), std::cos(2 * Step), 0));
    EXPECT_THAT(view.GetSightDirection(), IsAt(0, 0, -1));
}

TEST_F(ViewpointLock, ALockedViewStillPansAndZooms)
{
    LockView();
    view.SetStretch(2);
    user.Navigate(Gesture::Translate, {{100, 100}, {120, 140}});
    EXPECT_THAT(view.GetTarget(), IsAt(-10, 10, 0));
    const float distance = view.GetFocusDistance();
    user.Navigate(Gesture::Zoom, {{100, 100}, {100, 150}, {100, 200}});
    EXPECT_NEAR(view.GetFocusDistance() / distance, std::numbers::e, 1e-4);
    EXPECT_THAT(view.GetTarget(), IsAt(-10, 10, 0));
}

TEST_F(ViewpointLock, EachModeOffersItsGestures)
{
    // What the gestures focus, translate, rotate and zoom do: move, zoom, or turn about the view's x, y or z.
    const std::pair<int, const char*> modes[] = {{0, "mmyZ"}, {1, "mmxZ"}, {2, "mmzZ"}, {3, "---Z"},
                                                 {4, "-m--"}, {5, "mmZ-"}, {6, "mm-Z"}, {7, "----"}};
    const VEK3DViewpoint start = view;
    const auto effect = [&] {
        if (view.GetFocusDistance() != start.GetFocusDistance())
            return 'Z';
        if (view.GetSightDirection().x != 0 || view.GetSightDirection().y != 0)
            return view.GetSightDirection().x != 0 ? 'y' : 'x';
        if (view.GetUpDirection() != start.GetUpDirection())
            return 'z';
        return view.GetOrigin() != start.GetOrigin() ? 'm' : '-';
    };
    for (const auto& [mode, expected] : modes) {
        viewer->SetViewpointEditor(new Restricted("Editor", view, mode));
        std::string effects;
        for (const Gesture gesture : {Gesture::Focus, Gesture::Translate, Gesture::Rotate, Gesture::Zoom}) {
            view = start;
            user.Navigate(gesture, {{100, 100}, {110, 110}});
            effects += effect();
        }
        EXPECT_EQ(effects, expected) << "mode " << mode;
    }
}

TEST_F(ViewpointLock, KeysFollowTheMode)
{
    viewer->SetViewpointEditor(new Restricted("Editor", view, Restricted::ZoomOnly));
    const float distance = view.GetFocusDistance();
    viewer->NavigateByKey(Gesture::Rotate, {1, 0});
    viewer->NavigateByKey(Gesture::Zoom, {0, -1});
    EXPECT_THAT(view.GetSightDirection(), IsAt(0, 0, -1));
    EXPECT_LT(view.GetFocusDistance(), distance);
}

TEST_F(ViewpointLock, TheHintsNameTheGesturesThatAreLeft)
{
    for (const auto& [mode, cursor, first, second] : {std::array{0, 8, 601, 104}, {2, 8, 601, 104}, {4, 6, 104, 0}}) {
        Restricted editor("Editor", view, mode);
        editor.Activate({});
        EXPECT_EQ(editor.GetCursor(), cursor);
        EXPECT_THAT(editor.GetMessage(), ElementsAre(first, second, 0, 0));
    }
}

TEST_F(ViewpointLock, PanningNeedsAViewerWithAHeight)
{
    VEKViewerEvent event;
    event.position = {30, 30};
    auto* restricted = new Restricted("Editor", view, Restricted::TurnInScreenPlane);
    restricted->MouseTranslate(event);
    viewer->SetViewpointEditor(restricted);
    viewer->SetGraphicSize({800, 0});
    event.position = {60, 60};
    restricted->MouseTranslate(event);
    EXPECT_THAT(view.GetTarget(), IsAt(0, 0, 0));

    viewer->SetGraphicSize({});
    event.position = {64, 60};
    restricted->MouseTranslate(event);
    EXPECT_THAT(view.GetTarget(), IsAt(-1, 0, 0)) << "the positions were kept all along";
}

TEST_F(ViewpointLock, TheLockAndTheSavedEditorFollowANewMainViewpoint)
{
    LockView();
    const VEKRef other = VEKMake<VEK3DViewpoint>();
    viewer->SetMainViewpoint(*other);
    user.Navigate(Gesture::Translate, {{100, 100}, {140, 100}});
    UnlockView();
    user.Navigate(Gesture::Translate, {{100, 100}, {140, 100}});
    EXPECT_THAT(other->GetTarget(), IsAt(-20, 0, 0));
}

} // namespace
