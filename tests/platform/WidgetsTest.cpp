/*
 * Drives the dialog widgets as a user would and checks the state they take and the notifications
 * that reach the panel above them. Each fixture test starts with a shown ListeningPanel, which
 * records the sender's name and can run a reaction inside the callback. TakeSenders empties that
 * record, so an expectation covers only what came since the last one. Destruction takes two steps,
 * a delayed request and a VEKTransaction flush, and the fixture ends with both to check that no
 * object outlives the test.
 */
#include <commands/VEKTransaction.h>
#include <foundation/VEKSettingInfo.h>
#include <host/PanelText.h>
#include <widgets/VEKDlgCheckButton.h>
#include <widgets/VEKDlgContextualMenu.h>
#include <widgets/VEKDlgDialog.h>
#include <widgets/VEKDlgEditor.h>
#include <widgets/VEKDlgFrame.h>
#include <widgets/VEKDlgLabel.h>
#include <widgets/VEKDlgLock.h>
#include <widgets/VEKDlgMultiList.h>
#include <widgets/VEKDlgNotify.h>
#include <widgets/VEKDlgPushButton.h>
#include <widgets/VEKDlgPushItem.h>
#include <widgets/VEKDlgRadioButton.h>
#include <widgets/VEKDlgSelectorList.h>
#include <widgets/VEKDlgSpinner.h>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Notes who sent each notification that reaches it, and reacts as the test says.
class ListeningPanel : public VEKDlgDialog
{
public:
    ListeningPanel() : VEKDlgDialog(nullptr, "Panel") { SetVisibility(VEKDlgShow); }

    VEKNotifPropagationMode AnalyseNotification(VEKCommand* sender, VEKNotification*) override
    {
        senders.push_back(sender->GetName().Str());
        if (reaction)
            reaction(sender);
        return VEKNotifDontTransmitToFather;
    }

    std::vector<std::string> senders;
    std::function<void(VEKCommand*)> reaction;
};

class Widgets : public testing::Test
{
protected:
    ~Widgets() override
    {
        // A test may already have ended the panel, and the weak pointer then reads null. The flush
        // must come before the count, because a requested destruction is only carried out there.
        if (panel)
            panel->RequestDelayedDestruction();
        VEKTransaction::Flush();
        EXPECT_EQ(VEKBaseUnknown::CountLiveObjects(), liveAtStart);
    }

    std::vector<std::string> TakeSenders() { return std::exchange(panel->senders, {}); }

    // Declared before panel and so initialised first: the count leaves out the panel and its
    // children, and the destructor can demand the same number again.
    const long liveAtStart = VEKBaseUnknown::CountLiveObjects();
    VEKWeak<ListeningPanel> panel = new ListeningPanel;
};

std::vector<std::string> NamesIn(const VEKDlgMenu& menu)
{
    std::vector<std::string> names;
    for (const VEKDlgMenuItem* entry : menu.GetEntries())
        names.push_back(entry->GetName().Str());
    return names;
}

} // namespace

TEST_F(Widgets, AHeldPanelKeepsItsChildrenAndAChildCanEndAlone)
{
    auto* frame = new VEKDlgFrame(panel, "Frame");
    const VEKWeak<VEKDialog> kept = new VEKDlgLabel(frame, "Kept");
    auto* ended = new VEKDlgLabel(frame, "Ended");
    frame->Attach4Sides(ended);

    // The request hides the child from FindWidget at once, while the frame still counts it until
    // the flush. After the flush no tabulation of the attached label is left either.
    ended->RequestDelayedDestruction();
    EXPECT_EQ(frame->GetChildCount(), 2);
    EXPECT_EQ(panel->FindWidget("Ended"), nullptr);
    VEKTransaction::Flush();
    EXPECT_EQ(frame->GetChildCount(), 1);
    EXPECT_THAT(frame->GetVerticalTabulations(), IsEmpty());
    EXPECT_EQ(panel->FindWidget("Frame.Kept"), kept.Get());

    // The extra reference keeps the panel and its children in memory through the flush, though
    // they are already marked for destruction. Dropping it ends them.
    VEKRef<VEKDialog> held = VEKShare<VEKDialog>(panel);
    panel->RequestDelayedDestruction();
    VEKTransaction::Flush();
    EXPECT_TRUE(kept && kept->IsDestructionRequested());
    held = nullptr;
    EXPECT_EQ(kept.Get(), nullptr);
}

TEST_F(Widgets, TheUserReachesOnlyWhatIsShownAndSensitiveUpToItsWindow)
{
    auto* frame = new VEKDlgFrame(panel, "Frame");
    auto* button = new VEKDlgPushButton(frame, "Button");
    auto* inner = new VEKDlgDialog(frame, "Inner");
    EXPECT_FALSE(inner->PressOK());
    inner->SetVisibility(VEKDlgShow);

    frame->SetSensitivity(VEKDlgDisable);
    EXPECT_FALSE(button->Click());
    // Inner is a window of its own, so disabling the frame above it stops the button but not the
    // dialog.
    EXPECT_TRUE(inner->PressCancel());
    inner->SetOKSensitivity(VEKDlgDisable);
    EXPECT_FALSE(inner->PressOK());
    frame->SetSensitivity(VEKDlgEnable);
    EXPECT_TRUE(button->Click());
    EXPECT_THAT(TakeSenders(), ElementsAre("Inner", "Button"));
}

TEST_F(Widgets, APanelMayEndInsideTheCallbackOfItsOwnWidget)
{
    auto* check = new VEKDlgCheckButton(panel, "Check");
    panel->reaction = [this](VEKCommand*) { panel->RequestDelayedDestruction(); };
    // The reaction requests the panel's end while the double click is under way, so the call
    // reports false. The widgets themselves last until the flush.
    EXPECT_FALSE(check->DoubleClick());
    VEKTransaction::Flush();
    EXPECT_EQ(panel.Get(), nullptr);
}

TEST_F(Widgets, RadioButtonsExcludeEachOtherAndNotifyOnlyWhenAsked)
{
    auto* first = new VEKDlgRadioButton(panel, "First");
    auto* second = new VEKDlgRadioButton(panel, "Second");
    first->SetState(VEKDlgChecked);
    EXPECT_THAT(TakeSenders(), IsEmpty());

    // Runs inside each notification, so both states must be settled before the first sender is
    // heard. The second click finds the button checked and adds no sender.
    panel->reaction = [&](VEKCommand*) { EXPECT_TRUE(second->IsChecked() && !first->IsChecked()); };
    second->Click();
    second->Click();
    EXPECT_THAT(TakeSenders(), ElementsAre("First", "Second"));
}

TEST_F(Widgets, TheSelectionOfAListMovesWithItsLines)
{
    auto* list = new VEKDlgSelectorList(panel, "List");
    EXPECT_EQ(list->SetLine("a", 0, VEKDlgOverwriteLine), 0);
    for (const char* text : {"b", "c", "d"})
        list->SetLine(text);
    list->SetSelect(3);
    // Repeats and indexes outside the list are ignored, and index 1 joins the earlier 3. Inserting
    // a line at 0 then shifts the selection from {1, 3} to {2, 4}.
    list->SetSelect(std::vector{1, 1, 9, -1});
    list->SetLine("new", 0);
    EXPECT_THAT(list->GetSelect(), ElementsAre(2, 4));

    list->ClearLine(std::vector{2, 0, 2, 7});
    EXPECT_THAT(list->GetSelect(), ElementsAre(2));
    EXPECT_EQ(list->GetLine(2), "d");
    EXPECT_THAT(TakeSenders(), IsEmpty());

    // Clicking replaces the selection and toggling adds to it; unlike the setters above, both act
    // for the user and notify.
    list->ClickLine(0);
    list->ToggleLine(1);
    EXPECT_THAT(list->GetSelect(), ElementsAre(0, 1));
    EXPECT_THAT(TakeSenders(), ElementsAre("List", "List"));
}

TEST_F(Widgets, APanelAsTextShowsEachLineOfALongListAndMarksTheSelectedOnes)
{
    panel->SetTitle("Elements");
    (new VEKDlgLabel(panel, "Lab"))->SetTitle("Profiles");
    auto* field = new VEKDlgSelectorList(panel, "Field");
    field->SetLine("3 elements");
    field->SetSelect(0);
    auto* list = new VEKDlgSelectorList(panel, "List");
    for (const char* text : {"Curve.1", "Curve.2", "Curve.3"})
        list->SetLine(text);
    list->SetSelect(1);
    (new VEKDlgPushButton(panel, "ButRem"))->SetTitle("Remove");
    new VEKDlgSelectorList(panel, "Empty");

    EXPECT_EQ(DescribePanel(*panel), "Elements\n"
                                     "  Profiles [> 3 elements <]\n"
                                     "  [Curve.1]\n"
                                     "  [> Curve.2 <]\n"
                                     "  [Curve.3]\n"
                                     "  <Remove> []");
}

TEST_F(Widgets, ATableInsertsALineOnlyForAnOccupiedCell)
{
    auto* table = new VEKDlgMultiList(panel, "Table");
    table->SetColumnItem(1, "right", 1);
    table->SetColumnItem(0, "left", 1);
    EXPECT_EQ(table->GetLineCount(), 2);

    // The cell is occupied, so a line goes in at 1, left and right move down to 2, and column 1 is
    // empty in the new line. Overwriting inserts nothing and replaces right by other.
    table->SetColumnItem(0, "above", 1);
    table->SetColumnItem(1, "other", 2, VEKDlgOverwriteLine);
    EXPECT_EQ(table->GetLineCount(), 3);
    EXPECT_EQ(table->GetColumnItem(1, 1), "");
    EXPECT_EQ(table->GetColumnItem(0, 2), "left");
    EXPECT_EQ(table->GetColumnItem(1, 2), "other");
}

TEST_F(Widgets, EntriesMadeWhileAMenuIsOpenLastUntilTheChosenOneHasRun)
{
    auto* list = new VEKDlgSelectorList(panel, "List");
    auto* menu = new VEKDlgContextualMenu(list, "Menu");
    new VEKDlgPushItem(menu, "Lasting");
    // The menu notifies on opening, when it is shown, and again after a choice, when it is not.
    // Only the opening adds an entry, and the chosen entry must still find both children while it
    // runs.
    panel->reaction = [&](VEKCommand* sender) {
        if (sender != menu)
            EXPECT_EQ(menu->GetChildCount(), 2);
        else if (menu->GetVisibility() == VEKDlgShow)
            (new VEKDlgPushItem(menu, "Passing"))->SetTitle("Do it");
    };

    list->RightClick();
    // Opening again drops the entry made by the first opening, so Passing appears once.
    ASSERT_EQ(list->RightClick(), menu);
    EXPECT_THAT(NamesIn(*menu), ElementsAre("Lasting", "Passing"));
    TakeSenders();
    EXPECT_TRUE(menu->Choose("Do it"));
    EXPECT_THAT(TakeSenders(), ElementsAre("Passing", "Menu"));
    EXPECT_THAT(NamesIn(*menu), ElementsAre("Lasting"));
    EXPECT_FALSE(menu->Choose("Lasting"));
}

TEST_F(Widgets, EditorsAndSpinnersRefuseWhatTheyCannotHold)
{
    auto* lines = new VEKDlgEditor(panel, "Lines", VEKDlgEditorManyLines);
    lines->Type("one\n\nthree");
    lines->SetLine("four");
    EXPECT_EQ(lines->GetLine(2), "three");
    EXPECT_EQ(lines->GetText(), "one\n\nthree\nfour");
    EXPECT_FALSE((new VEKDlgEditor(panel, "Fixed", VEKDlgEditorReadOnly))->Type("x"));

    auto* number = new VEKDlgEditor(panel, "Number", VEKDlgNumeric);
    number->SetValue(0.1);
    EXPECT_FALSE(number->Type("2x"));
    EXPECT_EQ(number->GetValue(), 0.1);

    auto* spinner = new VEKDlgSpinner(panel, "Spinner");
    spinner->SetRange(70, 500, 10);
    spinner->SetFormat("%d");
    // Two steps of 10 from the lower bound 70 give 90; a typed 1000 is then held to the upper
    // bound 500.
    spinner->Spin(2);
    EXPECT_EQ(spinner->GetText(), "90");
    spinner->Type(1000);
    EXPECT_EQ(spinner->GetValue(), 500);
    EXPECT_THAT(TakeSenders(), ElementsAre("Lines", "Spinner", "Spinner"));
}

TEST_F(Widgets, ALockGovernsItsWidgetsAndReportsItsOwnState)
{
    VEKSettingInfo info;
    info.SetLock(VEKSettingInfo::Locked);
    auto* lock = new VEKDlgLock(panel, "Lock", info);
    auto* check = new VEKDlgCheckButton(panel, "Check");
    lock->AddAssociatedWidget(check);
    EXPECT_FALSE(check->Click());

    // Viewing the lock frees the associated widget. The lock reports its own state, so disabling
    // the widget directly does not change the answer.
    EXPECT_EQ(lock->ViewLock('v'), VEKDlgEnable);
    EXPECT_TRUE(check->Click());
    check->SetSensitivity(VEKDlgDisable);
    EXPECT_EQ(lock->GetAssociatedSensitivity(), VEKDlgEnable);
}

TEST_F(Widgets, BlockingBoxesTakeQueuedAnswers)
{
    auto* box = new VEKDlgNotify(panel, "Box");
    VEKDlgNotify::QueueAnswer(VEKDlgNotify::AnswerNo);
    // The queued answer serves one box, and its value is 4; with the queue empty, the next box
    // returns AnswerOK.
    EXPECT_EQ(box->DisplayBlocked("Go on?", "Question"), 4);
    EXPECT_EQ(box->DisplayBlocked("Done.", "Note"), VEKDlgNotify::AnswerOK);
    const std::vector<VEKDlgNotify::ShownBox> shown = VEKDlgNotify::TakeShownBoxes();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Go on?");
}
