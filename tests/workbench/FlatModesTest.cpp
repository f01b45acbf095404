/*
 * Drives the buttons of the flat display modes and of the viewpoint lock, and checks that buttons,
 * part and viewer agree. The fixture creates the headers first and then the toolbar that shows
 * them. Most tests click, switch windows or call the static functions of VEKSurfacicCheckHeader,
 * then compare the one-line text of State. That text puts what the buttons show beside what the
 * current viewer really does, because the two may differ on purpose.
 */
#include <quorlith/workbench/VEKSurfacicCheckHeader.h>
#include <scene/VEK3DViewpoint.h>
#include <scene/VEKViewpointEditor.h>
#include <shape/VEKISurfacic2DModeServices.h>
#include <shell/VEKFrmLayout.h>
#include <shell/VEKFrmToolbar.h>
#include <support/Session.h>
#include <workbench/HeaderHelpers.h>

namespace {

constexpr const char* Hidden = "No3dbackground";
constexpr const char* Dimmed = "Lowlightbackground";
constexpr const char* Lock = "Lockcurrentviewpoint";

class FlatModes : public Session
{
protected:
    FlatModes()
    {
        services->Create2DModeHeaders(nullptr);
        ShowToolbar();
    }

    void ShowToolbar()
    {
        // The service fills in the start of the chain it builds. That reference is adopted, so it
        // is released once the toolbar has been made.
        VEKCmdAccess* position = nullptr;
        services->Add2DModeStarters(&position);
        toolbar = new VEKFrmToolbar(MainWindow(), *VEKAdopt(VEKQuery<VEKCmdContainer>(position)));
    }

    /// The checked buttons by number, the lock's button, then the mode of the current viewer and its lock.
    std::string State() const
    {
        // The place in this array gives the number: 1 to 5 are the modes and 6 is the lock. With
        // mode 4 running and locked the text is "---4-6 lockable, viewer 4 locked".
        const char* buttons[] = {Hidden, "Unpickablelowlightbackground", "Unpickablebackground",
                                 Dimmed, "Pickablevisiblebackground",    Lock};
        std::string text;
        for (int number = 1; number <= 6; ++number)
            text += user.IsChecked(buttons[number - 1]) ? std::to_string(number) : "-";
        text += user.CanUse(Lock) ? " lockable, viewer " : ", viewer ";
        VEKViewer& current = *VEKFrmLayout::FindCurrentViewer();
        text += std::to_string(current.GetSupport()->Get2DMode());
        // The lock is read from the class of the viewer's editor and not from the button, so a
        // button that is checked without effect shows up as a difference.
        return text + (current.GetViewpointEditor()->IsAKindOf("VEKSurfacicBasic3DViewpointEditor") ? " locked" : "");
    }

    VEKISurfacic2DModeServices_var services =
        VEKInstantiateComponent<VEKISurfacic2DModeServices>("VEKSurfacic2DModeServices");
    VEKFrmToolbar* toolbar = nullptr;
};

TEST_F(FlatModes, OneModeRunsAtATimeAndTheLockGoesWithIt)
{
    const VEKViewpointEditor* usualEditor = viewer->GetViewpointEditor();
    EXPECT_EQ(toolbar->GetTitle(), "Flat Display");
    // The lock cannot be started while no mode runs.
    EXPECT_FALSE(user.Start("LockcurrentviewpointHeader"));
    EXPECT_EQ(State(), "------, viewer 0");

    user.Click(Hidden);
    EXPECT_EQ(State(), "1----- lockable, viewer 1");
    user.Click(Lock);
    EXPECT_EQ(State(), "1----6 lockable, viewer 1 locked");
    // Changing from mode 1 to mode 4 keeps the lock. Only the end of the mode, or a click on the
    // lock itself, takes it away.
    user.Click(Dimmed);
    EXPECT_EQ(State(), "---4-6 lockable, viewer 4 locked");
    user.Click(Lock);
    EXPECT_EQ(State(), "---4-- lockable, viewer 4");
    // Unlocking gives back the very editor that the viewer had before, not an equal one.
    EXPECT_EQ(viewer->GetViewpointEditor(), usualEditor);

    user.Click(Lock);
    user.Click(Dimmed);
    EXPECT_EQ(State(), "------, viewer 0");
    EXPECT_EQ(viewer->GetViewpointEditor(), usualEditor);
}

TEST_F(FlatModes, EachPartKeepsItsModeAndLeavingAWindowUnlocksIt)
{
    user.Click(Hidden);
    user.Click(Lock);
    VEKFrmWindow* second = OpenPartWindow("Part2");
    // Button 1 stays checked on a part that runs no mode, while the lock of the window just left
    // is gone and its button cannot be used.
    EXPECT_EQ(State(), "1-----, viewer 0");

    // This part stores no mode, yet the first part's must end.
    user.Click(Dimmed);
    EXPECT_EQ(State(), "---4-- lockable, viewer 4");
    EXPECT_EQ(viewer->GetSupport()->Get2DMode(), 0);

    user.SwitchTo(window);
    // The first part remembered mode 1 although its viewer was set to 0 in the meantime. Its lock
    // is not remembered.
    EXPECT_EQ(State(), "1----- lockable, viewer 1");
    EXPECT_EQ(second->GetViewer()->GetSupport()->Get2DMode(), 0);
    user.Click(Lock);
    user.CloseWindow();
    EXPECT_EQ(State(), "---4-- lockable, viewer 4");
}

TEST_F(FlatModes, ASecondWindowOnThePartSharesTheRunningMode)
{
    user.Click(Dimmed);
    VEKFrmWindow* second = OpenWindowOn(*editor);
    EXPECT_EQ(State(), "---4-- lockable, viewer 4");
    user.SwitchTo(window);
    EXPECT_EQ(State(), "---4-- lockable, viewer 4");

    user.Click(Dimmed);
    // The mode is set behind the buttons' back. Activating the window applies the mode of the
    // part, which is none, over the 2.
    second->GetViewer()->GetSupport()->Set2DMode(2);
    user.SwitchTo(second);
    EXPECT_EQ(State(), "------, viewer 0");
}

TEST_F(FlatModes, TheModeEndsWithTheToolbarAndComesBackWithIt)
{
    user.Click(Dimmed);
    user.Click(Lock);
    // The viewer loses its mode with the toolbar, but the part keeps both mode and lock, and a new
    // toolbar brings them back.
    toolbar->RequestDelayedDestruction();
    EXPECT_EQ(viewer->GetSupport()->Get2DMode(), 0);
    ShowToolbar();
    EXPECT_EQ(State(), "---4-6 lockable, viewer 4 locked");

    // And so do the buttons' ties to the windows: leaving one unlocks it, coming back shows its mode.
    OpenPartWindow("Part2");
    user.Click(Hidden);
    user.SwitchTo(window);
    EXPECT_EQ(State(), "---4-- lockable, viewer 4");
}

TEST_F(FlatModes, TheLockButtonFollowsTheViewerWhenItsViewpointChanges)
{
    user.Click(Dimmed);
    user.Click(Lock);
    // Despite its name this function is called with a flag, before the viewpoint is replaced. The
    // new viewpoint then ends the lock, and mode 4 goes on.
    VEKSurfacicCheckHeader::IsVEKSurfacicBasic3DViewpointEditor(VEKTrue);
    viewer->SetMainViewpoint(*VEKMake<VEK3DViewpoint>());
    EXPECT_EQ(State(), "---4-- lockable, viewer 4");

    user.Click(Dimmed);
    // With no mode running, this flag and a new viewpoint neither check the lock button nor make
    // it usable.
    VEKSurfacicCheckHeader::SetLockViewPointViewer(VEKTrue);
    viewer->SetMainViewpoint(*VEKMake<VEK3DViewpoint>());
    EXPECT_EQ(State(), "------, viewer 0");
}

TEST_F(FlatModes, TheLockButtonStillFollowsTheViewerAfterAWindowBehindItCloses)
{
    VEKFrmWindow* second = OpenPartWindow("Part2");
    user.SwitchTo(window);
    user.Click(Dimmed);
    user.Click(Lock);
    // The window that closes is not the current one, so the tie between the lock button and the
    // current viewer must survive.
    VEKFrmLayout::GetCurrentLayout()->CloseWindow(second);
    VEKSurfacicCheckHeader::IsVEKSurfacicBasic3DViewpointEditor(VEKTrue);
    viewer->SetMainViewpoint(*VEKMake<VEK3DViewpoint>());
    EXPECT_EQ(State(), "---4-- lockable, viewer 4");
}

TEST_F(FlatModes, ResettingTheViewerResetsTheButtonsEvenWhenItFails)
{
    user.Click(Hidden);
    user.Click(Lock);
    // Called without arguments, this ends the mode and the lock instead of applying one.
    EXPECT_EQ(services->Apply2DModeToViewer(), S_OK);
    EXPECT_EQ(State(), "------, viewer 0");

    user.Click(Hidden);
    viewer->DropSupport();
    EXPECT_EQ(services->Apply2DModeToViewer(), E_FAIL);
    // State reads the mode through the support that was just dropped, so the header class is asked
    // instead.
    EXPECT_EQ(VEKSurfacicCheckHeader::Is2DModeActive(), 0);
}

TEST_F(FlatModes, WithoutAPartTheButtonsStillExcludeEachOther)
{
    user.CloseWindow();
    user.Click(Hidden);
    user.Click(Dimmed);
    EXPECT_FALSE(user.IsChecked(Hidden));
    // Is2DModeActive answers with the number of the mode, not with a plain yes or no.
    EXPECT_EQ(VEKSurfacicCheckHeader::Is2DModeActive(), 4);
    EXPECT_EQ(VEKSurfacicCheckHeader::Get2DModeHeader(0), nullptr);
    EXPECT_EQ(VEKSurfacicCheckHeader::Get2DModeHeader(7), nullptr);
}

TEST_F(FlatModes, ALockCheckedWithoutAPartDoesNotShowOnTheNextOne)
{
    user.CloseWindow();
    user.Click(Dimmed);
    // If the lock could not be checked here, the comparison below would prove nothing, hence the
    // assertion.
    ASSERT_TRUE(user.Click(Lock));
    OpenPartWindow("Part2");
    EXPECT_EQ(State(), "---4--, viewer 0");
}

TEST_F(FlatModes, OtherLibrariesDriveTheButtonsWithoutAClick)
{
    using Flat = VEKSurfacicCheckHeader;
    // Each step starts from the state that the previous one left, so the order matters. The
    // actions touch only the button: the viewer stays at 0 and is not locked, and DisableLock
    // leaves the check mark in place.
    const std::pair<int, const char*> steps[] = {
        {Flat::EnableLock, "------ lockable, viewer 0"}, {Flat::CheckLock, "-----6 lockable, viewer 0"},
        {Flat::DisableLock, "-----6, viewer 0"},         {0, "-----6, viewer 0"},
        {Flat::UncheckLock, "------, viewer 0"},
    };
    for (const auto& [action, state] : steps) {
        Flat::UpdateLockViewPointToolBar(action);
        EXPECT_EQ(State(), state) << action;
    }

    Flat::Check2DModeHeader(1, VEKTrue);
    EXPECT_EQ(State(), "1-----, viewer 1");
    EXPECT_TRUE(Flat::Get2DModeHeader(1)->GetIconBoxAutoSelect());
    // A false flag does not uncheck button 4. The button is checked in place of button 1, and it
    // is the viewer's mode that ends.
    Flat::Check2DModeHeader(4, VEKFalse);
    EXPECT_EQ(State(), "---4--, viewer 0");
}

TEST_F(FlatModes, ACopyOfAHeaderStartsTheSameMode)
{
    auto* copy = VEKQuery<VEKSurfacicCheckHeader>(Header("LowlightbackgroundHeader").Clone());
    ASSERT_NE(copy, nullptr);
    // The clone keeps the class name of its command, which is why starting it gives mode 4 as the
    // original would.
    EXPECT_EQ(copy->GetClassNameW(), "VEKSurfacic2DModeLL");
    copy->StartCommand();
    EXPECT_EQ(viewer->GetSupport()->Get2DMode(), 4);
}

TEST_F(FlatModes, AHeaderWithoutItsLibraryOrItsClassStartsNoMode)
{
    // The mode is read first, so that each header is compared with what the viewer ran before it.
    const int before = viewer->GetSupport()->Get2DMode();
    for (const auto& [id, library, name] :
         {std::tuple{"WithoutLibrary", "", "VEKSurfacic2DModeLL"}, std::tuple{"WithoutClass", "LibFlatMode", ""}}) {
        auto* header = new VEKSurfacicCheckHeader(id, library, name, nullptr, 0x40f);
        header->StartCommand();
        EXPECT_EQ(viewer->GetSupport()->Get2DMode(), before) << id;
    }
}

} // namespace
