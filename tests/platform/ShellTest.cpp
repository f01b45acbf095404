/*
 * Drives an application shell through simulated user actions and checks how windows, editors,
 * selections, toolbar buttons and running commands affect one another. The fixture builds on
 * Session, whose user, window, editor and viewer the tests work with. Greedy is the probe command:
 * it keeps picks from the editor and writes its cancellation and destruction to the story. Follow
 * adds window and editor events to the same list, so one expectation can check the order across
 * commands, windows and editors.
 */
#include <foundation/VEKDictionary.h>
#include <foundation/VEKError.h>
#include <model/VEKIEdit.h>
#include <scene/VEKCSO.h>
#include <scene/VEKISO.h>
#include <scene/VEKPSO.h>
#include <shell/VEKCmdContainer.h>
#include <shell/VEKCmdStarter.h>
#include <shell/VEKCommandHeader.h>
#include <shell/VEKFrmLayout.h>
#include <shell/VEKFrmNavigGraphicWindow.h>
#include <shell/VEKFrmToolbar.h>
#include <support/Session.h>

using namespace testing;

namespace {

std::vector<std::string> story;

/// Takes every pick, and tells how it ends.
class Greedy final : public VEKCommand
{
public:
    Greedy() : VEKCommand(nullptr, "Greedy", VEKCommandModeExclusive) {}
    // The weak reference turns null once the selection set is gone, so the text tells whether the
    // command outlived the sets of its editor.
    ~Greedy() override { story.push_back(_sets ? "destroyed" : "destroyed after the sets"); }

    VEKNotifPropagationMode AnalyseNotification(VEKCommand*, VEKNotification*) override
    {
        return VEKNotifDontTransmitToFather;
    }

    VEKStatusChangeRC Cancel(VEKCommand*, VEKNotification*) override
    {
        // A window can be closed while another editor is current. Comparing the sets shows whether
        // the command's own editor was made current before the cancellation.
        story.push_back(VEKFrmEditor::GetCurrentEditor()->GetISO() == _sets ? "cancelled"
                                                                            : "cancelled in another editor");
        return VEKStatusChangeRCCompleted;
    }

private:
    VEKWeak<VEKISO> _sets = VEKFrmEditor::GetCurrentEditor()->GetISO();
};

class Editable final : public VEKExtension<VEKIEdit>
{
    VEKCommand* Activate(VEKPathElement*) override { return new Greedy; }
};

class Shell : public Session
{
protected:
    /// Notes an event whose publisher is the subject.
    void Follow(VEKCallbackEvent event, VEKBaseUnknown* subject)
    {
        // The callback only compares addresses and never reads through the subject, which may be
        // gone when a late event such as WINDOW_DELETED arrives.
        _listener.AddCallback(VEKFrmLayout::GetCurrentLayout(), event, [subject](const VEKEvent& sent) {
            if (sent.publisher == subject)
                story.push_back(sent.name +
                                std::string(VEKFrmLayout::FindCurrentWindow() == subject ? " while current" : ""));
        });
    }

private:
    VEKEventSubscriber _listener;
};

TEST_F(Shell, AnEditorClosesWithItsLastWindowAfterItsCommands)
{
    VEKFrmWindow* twin = OpenWindowOn(*editor);
    Launch<Greedy>();
    // Two windows show the one editor here, so closing the twin must leave its command running.
    user.CloseWindow(twin);
    EXPECT_NE(ActiveCommand(), nullptr);

    VEKFrmWindow* other = OpenPartWindow("Part2");
    OpenPartWindow("Part3");
    // Part3 was opened last, but Part2 is made current. The check after the close thus proves a
    // return to the previously current window, not to the newest.
    user.SwitchTo(other);
    EXPECT_EQ(ActiveCommand(), nullptr);
    Follow(VEKFrmEditor::EDITOR_CLOSE_ENDED, editor);
    Follow(VEKFrmWindow::WINDOW_DEACTIVATED, window);
    Follow(VEKFrmWindow::WINDOW_DELETED, window);
    user.CloseWindow(window);
    EXPECT_THAT(story, ElementsAre("cancelled", "destroyed", "WINDOW_DEACTIVATED while current", "EDITOR_CLOSE_ENDED",
                                   "WINDOW_DELETED"));
    EXPECT_EQ(VEKFrmLayout::FindCurrentWindow(), other);
    EXPECT_EQ(editor.Get(), nullptr);
    EXPECT_EQ(viewer.Get(), nullptr);
    EXPECT_TRUE(part->IsRemoved());
}

TEST_F(Shell, AStackedCommandThatRaisesAsItStartsGivesWayToItsCaller)
{
    struct Failing : VEKCommand
    {
        Failing() : VEKCommand(nullptr, "Failing", VEKCommandModeStacked) {}
        VEKStatusChangeRC Activate(VEKCommand*, VEKNotification*) override { throw VEKError("No geometry."); }
    };
    const VEKWeak caller = Launch<Greedy>();
    // A base constructor cannot reach the override of Activate, so the error can only come out
    // when the action closes at the end of the block.
    EXPECT_THROW(
        {
            const VEKTransaction action;
            new Failing;
        },
        VEKError);
    EXPECT_EQ(ActiveCommand(), caller.Get());
}

TEST_F(Shell, TheEditorSelectsAndEditsOnlyWhatNoCommandTakes)
{
    VEKExtend<Editable>("KFLGeom");
    const auto first = build.Point({0, 0, 0});
    const auto second = build.Point({0, 20, 20});
    viewer->Reframe();
    user.Hover(first);
    EXPECT_TRUE(editor->GetPSO()->IsMember(build.PathOf(first).Get()));
    user.Pick(VEKMathPointf(0, 20, 20));
    user.Pick(first, VEKControlModifier);
    EXPECT_EQ(editor->GetCSO()->GetSize(), 2);
    user.Pick(first, VEKControlModifier);
    ASSERT_EQ(editor->GetCSO()->GetSize(), 1);
    EXPECT_NE(VEKQuery<VEKPathElement>((*editor->GetCSO())[0])->FindElement(second.Get()), nullptr);

    user.DoublePick(first);
    EXPECT_NE(ActiveCommand(), nullptr);
    // Greedy, started by the double pick, takes this pick. The set held the second point before
    // the double pick and must now stay empty.
    user.Pick(second);
    EXPECT_EQ(editor->GetCSO()->GetSize(), 0);
}

TEST_F(Shell, AToolbarButtonStartsItsHeaderOnlyWhileThatIsAvailable)
{
    const VEKFillDictionary row("Greedy", &VEKCreateCommand<Greedy>);
    auto* header = new VEKCommandHeader("Known", "Greedy", VEKFrmUnavailable);
    // This header repeats the identifier of the one above. The click on Known must still start
    // Greedy and leave the first header as the repeated one.
    new VEKCommandHeader("Known", "Shadowed", VEKFrmAvailable);
    new VEKCommandHeader("Unknown", "NoSuchClass", VEKFrmAvailable);
    (new VEKCommandHeader("Invisible", "Greedy", VEKFrmAvailable))->SetVisibility(false);
    VEKCmdContainer tools("Tools", VEKCmdAccess::Persistent);
    for (const char* id : {"Known", "Unknown", "Invisible", "Missing"})
        tools.AddChild(VEKMake<VEKCmdStarter>(id, VEKCmdAccess::Persistent).Get());
    // Known and Unknown get buttons; Invisible is hidden and Missing has no header, which leaves 2
    // of 4.
    EXPECT_EQ((new VEKFrmToolbar(MainWindow(), tools))->GetChildCount(), 2);

    EXPECT_FALSE(user.Click("Known"));
    EXPECT_TRUE(user.Click("Unknown"));
    EXPECT_EQ(ActiveCommand(), nullptr);
    header->BecomeAvailable();
    EXPECT_TRUE(user.Click("Known"));
    EXPECT_NE(ActiveCommand(), nullptr);
    EXPECT_EQ(editor->GetRepeatedCommand(), header);
}

TEST_F(Shell, TheDisplayCommandsActOnTheContextualSelectionBesideTheRunningCommand)
{
    const auto point = build.Point();
    const VEKWeak running = Launch<Greedy>();
    viewer->GetContextualManager().SetSelection(build.PathOf(point).Get());
    user.Start("ImmediatSwapHideShow");
    EXPECT_FALSE(build.IsShown(point));
    user.Start("ImmediatSwapHideShow");
    EXPECT_TRUE(build.IsShown(point));
    user.Start("CenterGraph");
    EXPECT_TRUE(point == VEKQuery<VEKFrmNavigGraphicWindow>(window)->GetNavigBox()->GetCentre());
    EXPECT_EQ(ActiveCommand(), running.Get());
}

} // namespace
