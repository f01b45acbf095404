/*
 * Checks the buttons that show and change the options of VEKKFLSettings. Show puts the asked
 * buttons on a new toolbar, the tests then click them or set the option directly, and compare the
 * check marks with the value that the settings report. The traffic runs both ways: a click writes
 * the option, and most buttons follow a change made elsewhere for as long as their toolbars live.
 */
#include <quorlith/workbench/VEKGuiCheckHeader.h>
#include <shape/VEKIVopResizableVisu.h>
#include <shape/VEKKFLSettings.h>
#include <shell/VEKFrmToolbar.h>
#include <support/Session.h>
#include <workbench/HeaderHelpers.h>

namespace {

using Settings = VEKKFLSettings;

constexpr const char* Keep = "VEKTorvaneKeepMode";
constexpr const char* NoKeep = "VEKTorvaneNoKeepMode";
constexpr const char* Snap = "VEKTorvaneSnapGrid";

class SettingsButtons : public Session
{
protected:
    static VEKFrmToolbar* Show(std::initializer_list<const char*> ids)
    {
        const VEKRef tools = Container("Tools");
        for (const char* id : ids) {
            // A header is made once for each identifier. A second Show with the same identifier
            // adds another representation of the same header, which the test on destruction relies
            // on.
            if (!VEKCommandHeader::GetHeaderFromList(id))
                new VEKGuiCheckHeader(id, VEKAvailableEverywhere);
            tools->AddChild(VEKMake<VEKCmdStarter>(id, VEKCmdAccess::Persistent).Get());
        }
        return new VEKFrmToolbar(MainWindow(), *tools);
    }

    Settings& settings = *Settings::GetKFLSettings();
};

TEST_F(SettingsButtons, KeepAndNoKeepExcludeEachOtherInBothWorkbenches)
{
    Show({Keep, NoKeep, "VEKHybridPartKeepMode", "VEKHybridPartNoKeepMode"});
    // The text is the keep mode, then one mark for each button. "1 x-x-" means mode 1 with the
    // Keep button checked in both workbenches, and mode 2 checks the NoKeep pair.
    const auto state = [&] {
        std::string marks = std::to_string(settings.GetKeepMode()) + " ";
        for (const char* id : {Keep, NoKeep, "VEKHybridPartKeepMode", "VEKHybridPartNoKeepMode"})
            marks += user.IsChecked(id) ? "x" : "-";
        return marks;
    };
    user.Click(Keep);
    EXPECT_EQ(state(), "1 x-x-");
    user.Click("VEKHybridPartNoKeepMode");
    EXPECT_EQ(state(), "2 -x-x");
    // The click goes to the button of the other workbench, which is already checked because both
    // follow one option. It therefore switches mode 2 off.
    user.Click(NoKeep);
    EXPECT_EQ(state(), "0 ----");

    user.Click(Keep);
    // Validation ends a mode chosen by a single click, while one chosen by a double click stays.
    settings.ValidateKeepMode();
    EXPECT_EQ(state(), "0 ----");
    user.DoubleClick(NoKeep);
    settings.ValidateKeepMode();
    EXPECT_EQ(state(), "2 -x-x");
    user.Click(Keep);
    // The button is already checked by the click before. The double click makes the mode last
    // instead of switching it off.
    user.DoubleClick(Keep);
    settings.ValidateKeepMode();
    EXPECT_EQ(state(), "1 x-x-");
}

TEST_F(SettingsButtons, OnlyTheKeepButtonsFollowTheAvailability)
{
    Show({Keep, NoKeep, Snap});
    settings.KeepNoKeepUnavailable();
    EXPECT_FALSE(user.Click(Keep));
    EXPECT_FALSE(user.Start(NoKeep));
    EXPECT_TRUE(user.CanUse(Snap));
    EXPECT_EQ(settings.GetKeepMode(), 0);
    settings.KeepNoKeepAvailable();
    EXPECT_TRUE(user.Click(Keep));
}

TEST_F(SettingsButtons, EachShowsWritesAndFollowsItsOption)
{
    // Off and on are 0 and 1 unless a row says otherwise; the last row uses 1 and 2. Its button
    // also does not follow a change made from outside, so it stays checked at the end.
    const struct
    {
        const char* id;
        int (Settings::*get)() const;
        HRESULT (Settings::*set)(int, int);
        int off = 0;
        int on = 1;
        bool follows = true;
    } cases[] = {
        {Snap, &Settings::IsWorkOnSupportSnapOn, &Settings::SetWorkOnSupportSnap},
        {"VEKHybridPartSnapGrid", &Settings::IsWorkOnSupportSnapOn, &Settings::SetWorkOnSupportSnap},
        {"VEKTorvaneResizeInfiniteElements", &Settings::GetResizeInfiniteElementsMode,
         &Settings::SetResizeInfiniteElementsMode},
        {"VEKTorvaneZoomAllInfiniteElements", &Settings::GetZoomAllInfiniteElementsMode,
         &Settings::SetZoomAllInfiniteElementsMode},
        {"VEKSurfacicUISaveAsDefaultHdr", &Settings::GetSaveAsDefaultMode, &Settings::SetSaveAsDefaultMode},
        {"VEKTorvaneGridFeaturizationMode", &Settings::GetWorkOnSupportFeaturizationMode,
         &Settings::SetWorkOnSupportFeaturizationMode, 1, 2, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.id);
        // The option is switched on before the button is shown, so the check below proves that a
        // new button reads the present value.
        std::invoke(row.set, settings, row.on, 1);
        Show({row.id});
        EXPECT_TRUE(user.IsChecked(row.id));
        EXPECT_NE(user.TextOf(row.id), row.id);

        auto& header = static_cast<VEKCheckHeader&>(Header(row.id));
        // A silent change moves the check mark without writing the option. The mark is put back
        // afterwards, so that the next click switches off.
        header.SetCheck(false, VEKCheckHeader::Silently);
        EXPECT_EQ(std::invoke(row.get, settings), row.on);
        header.SetCheck(true, VEKCheckHeader::Silently);

        user.Click(row.id);
        EXPECT_EQ(std::invoke(row.get, settings), row.off);
        user.Click(row.id);
        EXPECT_EQ(std::invoke(row.get, settings), row.on);
        std::invoke(row.set, settings, row.off, 1);
        EXPECT_EQ(user.IsChecked(row.id), !row.follows);
    }
}

TEST_F(SettingsButtons, InfiniteElementsHaveABoxOnlyWhileZoomAllIsOff)
{
    const VEKIVopResizableVisu_var plane = build.Plane();
    settings.SetZoomAllInfiniteElementsMode(1);
    Show({"VEKTorvaneZoomAllInfiniteElements"});
    // Zoom-all starts on, so the first click switches it off and the plane gets a box. The second
    // switches it on again and the box is gone.
    for (const bool boxed : {true, false}) {
        user.Click("VEKTorvaneZoomAllInfiniteElements");
        // Set to null on each pass, so that a box from the pass before cannot be taken for a new
        // one.
        VEKBoundingBoxForResizedVisu* box = nullptr;
        plane->GetBoundingBox(box);
        EXPECT_EQ(box != nullptr, boxed);
    }
}

TEST_F(SettingsButtons, DestroyingEitherRepresentationEndsTheFollowing)
{
    settings.SetWorkOnSupportSnap(0);
    Show({Snap});
    // Two toolbars now show the same header. Destroying the second is enough to stop it following,
    // even though the first is still there.
    Show({Snap})->RequestDelayedDestruction();
    settings.SetWorkOnSupportSnap(1);
    EXPECT_FALSE(user.IsChecked(Snap));
}

TEST_F(SettingsButtons, WithoutAnOptionOrAControllerTheButtonOnlyToggles)
{
    settings.SetWorkOnSupportSnap(1);
    // The lower-case identifier matches no option, so this button starts unchecked although the
    // snap option is on.
    Show({"vektorvanesnapgrid"});
    // The settings are withdrawn before the next buttons are made, so Snap and Keep find no
    // controller to read or write.
    Settings::SetPresent(false);
    Show({Snap, Keep});
    for (const char* id : {"vektorvanesnapgrid", Snap, Keep})
        for (const bool checked : {false, true}) {
            EXPECT_EQ(user.IsChecked(id), checked) << id;
            user.Click(id);
        }
    // Snap was clicked twice, and the option still has the value set at the start.
    EXPECT_EQ(settings.IsWorkOnSupportSnapOn(), 1);
}

} // namespace
