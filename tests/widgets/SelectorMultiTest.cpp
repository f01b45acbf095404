#include "InputWidgetFixture.h"

#include <model/LifeCycleObject.h>
#include <quorlith/widgets/VEKKFLUIInvertNotification.h>
#include <quorlith/widgets/VEKKFLUIRemoveNotification.h>
#include <quorlith/widgets/VEKKFLUISelectorMulti.h>
#include <quorlith/widgets/VEKKFLUISelectorNotifications.h>
#include <widgets/VEKDlgPushButton.h>
#include <widgets/VEKDlgSelectorList.h>

#include <random>

using namespace testing;

namespace {

using List = VEKKFLUISelectorList;
using Multi = VEKKFLUISelectorMulti;

class SelectorMulti : public InputWidgetFixture
{
protected:
    // Gives the features one by one, as a command would. In list mode each is added; with listMode
    // false each takes the place of the former. The panel is the parent, so a test ends a field
    // with RequestDelayedDestruction() and does not delete it.
    Multi* Field(const Features& features = {}, Multi::VEKKFLUISelectionViewStyle view = Multi::NameView,
                 bool listMode = true)
    {
        auto* field = new Multi(panel, "Field", VEKDlgFrameBorderless, 1, Multi::NoSelection,
                                Items({"VEKKFLRemoveMenu"}), view, true, List::RemoveReplaceInvert, listMode);
        // The label text comes before the features and switches labels on, which
        // ExpectInStepWith() relies on when it looks for labels beginning with "P".
        field->Set3DLabelText("P");
        for (const Feature& feature : features)
            field->SetFeature(feature);
        return field;
    }

    // Also uses up the three notifications of the click, so a test can go straight on to its own.
    // ASSERT_TRUE leaves this helper but not the calling test, which runs on with the failure
    // recorded.
    void OpenList()
    {
        ASSERT_TRUE(user.Click("PushBMulti"));
        EXPECT_THAT(Heard(), ElementsAre("ListSelect", "SelectorActivate", "PushBagButton"));
    }

    // Takes the features in list order. One feature gives the label "P=Point.2", without a number;
    // two give "P1=Point.1" and "P2=Point.2". An empty list must show the line "No selection", so
    // this suits fields made with that style.
    void ExpectInStepWith(const Features& expected)
    {
        const Texts names = NamesOf(expected);
        Texts labels;
        for (const std::string& name : names)
            labels.push_back("P" + (names.size() > 1 ? std::to_string(labels.size() + 1) : "") + "=" + name);
        // Labels are compared sorted, since their order of drawing does not matter; a wrong
        // position still shows, because the number is part of the text. The list lines are
        // compared in order.
        EXPECT_EQ(Labels(), Sorted(labels));
        EXPECT_EQ(user.LinesOf("SList"), names.empty() ? Texts{"No selection"} : names);
    }
};

// Works out the count text from the feature names, independently of the field's own counting. Two
// points and one curve give "2 vertices & 1 edge". Features whose names start otherwise are left
// out, so it fits just the kinds that the random test creates.
std::string CountSummary(const VEKListValVEKISpecObject_var& features)
{
    // The order here is the order in the text: vertices, edges, faces, wherever the features stand
    // in the list.
    const std::array<std::string, 3> kinds[] = {
        {"Point", " vertex", " vertices"}, {"Curve", " edge", " edges"}, {"Surface", " face", " faces"}};
    std::string summary;
    for (const auto& [name, one, several] : kinds) {
        const auto count =
            std::ranges::count_if(features, [&](const auto& each) { return each->GetName().Str().starts_with(name); });
        if (count > 0)
            summary += (summary.empty() ? "" : " & ") + std::to_string(count) + (count == 1 ? one : several);
    }
    return summary.empty() ? "No selection" : summary;
}

} // namespace

TEST_F(SelectorMulti, TheLineSummarisesTheList)
{
    const Features points = Points(3);
    Multi* field = Field(points);
    EXPECT_EQ(user.TextOf("Edt"), "3 elements");
    // GetFeature() answers with a feature when there is a single one to name; with three in the
    // list and none picked it is null.
    EXPECT_FALSE(field->GetFeature());

    EXPECT_EQ(field->RemoveFeature(Edge()), E_FAIL);
    field->RemoveFeature(points[1]);
    field->RemoveFeature(points[3]);
    // Removing the first and third leaves one feature, and the line changes from a number to that
    // feature's name.
    EXPECT_EQ(user.TextOf("Edt"), "Point.2");
    EXPECT_TRUE(field->GetFeature() == points[2]);
    ExpectInStepWith({points[2]});
    // The next field has the same widget names in the same panel, and TextOf("Edt") finds a widget
    // by name alone, so this one is given up first.
    field->RequestDelayedDestruction();

    // Solids are neither vertices, edges nor faces, so the count view falls back to the plain
    // number of elements.
    Multi* solids = Field({build.Box(), build.Box()}, Multi::CountView);
    EXPECT_EQ(user.TextOf("Edt"), "2 elements");
    solids->RequestDelayedDestruction();

    // Whatever its kind, an element whose geometry has one dimension counts as an edge.
    Field({build.AxisSystem(), Edge()}, Multi::CountView);
    EXPECT_EQ(user.TextOf("Edt"), "2 edges");
}

TEST_F(SelectorMulti, LinesFeaturesLabelsAndCountsStayInStep)
{
    Multi* field = Field({}, Multi::CountView);
    List& list = *field->GetKFLSelectorList();
    OpenList();
    // A fixed seed makes a failing step come back on each run. The remainder is used instead of a
    // standard distribution, whose results may differ between library implementations.
    std::mt19937 random(7);
    const auto below = [&](int bound) { return static_cast<int>(random() % bound); };
    const auto fresh = [&] { return below(3) == 0 ? build.Point() : below(2) == 0 ? Edge() : Face(); };

    Features expected;
    // Stops at the first failure, since after it the list and the model have parted and later
    // steps would report nothing new.
    for (int step = 0; step < 200 && !HasFailure(); ++step) {
        const int line = expected.IsEmpty() ? 0 : below(expected.Size());
        const int action = expected.IsEmpty() ? 0 : below(12);
        user.ClickLine("SList", line);
        if (action < 3) {
            expected.Append(fresh());
            field->SetFeature(expected.Last());
        } else if (action < 6) {
            list.SetStatus(List::InsertingAfter);
            expected.InsertAt(line + 2, fresh());
            field->SetFeature(expected[line + 2]);
        } else if (action < 8) {
            // The user asks to replace one line, and then thinks better of it.
            user.Click("ButRep");
            // Replacement follows the line selected when the feature arrives, not the one selected
            // when the button was pressed.
            const int other = below(expected.Size());
            user.ClickLine("SList", other);
            field->SetFeature(expected[other + 1] = fresh());
        } else if (action < 10) {
            // This may switch off the very line clicked above, leaving nothing selected. The lines
            // are therefore read back from the list, and before the click that removes them.
            user.ToggleLine("SList", below(expected.Size()));
            const std::vector<int> lines = list.GetSelectorList()->GetSelect();
            user.Click("ButRem");
            std::for_each(lines.rbegin(), lines.rend(), [&](int each) { expected.RemovePosition(each + 1); });
        } else if (below(8) > 0) {
            // The feature goes away while its replacement is pending. If the next step appends,
            // the model expects the new feature at the end, so the pending state must not outlive
            // the line.
            user.Click("ButRep");
            field->RemoveFeature(expected[line + 1]);
            expected.RemovePosition(line + 1);
        } else {
            // A null feature empties the whole list, and later steps fill it again from nothing.
            field->SetFeature(nullptr);
            expected.RemoveAll();
        }
        SCOPED_TRACE(step);
        ExpectInStepWith(expected);
        EXPECT_EQ(user.TextOf("Edt"), CountSummary(expected));
    }
}

TEST_F(SelectorMulti, LabelsEnabledLateCoverTheWholeList)
{
    const Features points = Points(3);
    Multi* field = Field({points[1]});
    // Point.2 is added while labels are off. Once they are on again, the next feature must bring
    // labels for all three, not just for itself.
    field->SetInitLabel(0);
    field->SetFeature(points[2]);
    field->SetInitLabel(1);
    field->SetFeature(points[3]);
    ExpectInStepWith(points);
}

TEST_F(SelectorMulti, TheLabelLeadsTheRowAndTheBagButtonFollowsTheLine)
{
    EXPECT_THAT(Lines(*Field()->GetFrame()),
                ElementsAre("h10/5: Lab Edt PushBMulti", "v0/1: Lab", "v10/1: Edt", "v20/3: PushBMulti", "v40/4: Edt"));
}

TEST_F(SelectorMulti, WithoutListModeEachFeatureReplacesTheFormer)
{
    const Features points = Points(2);
    Multi* field = Field(points, Multi::NameView, false);
    // The second point has replaced the first, so the label carries no number. There is no list to
    // open either, and the bag button call below fails.
    ExpectInStepWith({points[2]});
    EXPECT_EQ(field->SetBagButtonSensitivity(VEKDlgEnable), E_FAIL);
}

TEST_F(SelectorMulti, ThePanelsButtonsReachTheCommandWithTheirFeatures)
{
    Multi* field = Field(Points(4));
    field->SetListSelectorTitle("Profiles");
    OpenList();
    EXPECT_EQ(user.Find("SelectorListPanel")->GetTitle(), "Profiles");
    user.ClickLine("SList", 1);
    Heard();
    user.Click("ButRep");
    EXPECT_THAT(Heard(), ElementsAre("ListSelect", "SelectorActivate", "Replace"));

    user.ToggleLine("SList", 3);
    user.Click("ButInvert");
    EXPECT_THAT(NamesOf(Last<VEKKFLUIInvertNotification>().GetListOfSpec()), ElementsAre("Point.2", "Point.4"));
    user.Click("ButRem");
    EXPECT_THAT(NamesOf(Last<VEKKFLUIRemoveNotification>().GetListOfSpecToRemove()), ElementsAre("Point.2", "Point.4"));
    EXPECT_THAT(Heard(), ElementsAre("FrameSel", "Invert", "Remove"));

    user.PressClose("SelectorListPanel");
    EXPECT_THAT(Heard(), ElementsAre("FrameSel", "DiaCLOSE", "PushCloseButton"));
    // Closing the panel highlights everything still in the list, whichever lines were selected
    // before.
    EXPECT_THAT(Highlighted(), ElementsAre("Point.1", "Point.3"));
    EXPECT_FALSE(user.CanUse("SList"));
}

TEST_F(SelectorMulti, WithNoSelectedLineTheButtonsOnlyPassTheirNotificationOn)
{
    const Features points = Points(3);
    Multi* field = Field({points[1], points[2]});
    OpenList();
    user.ClickLine("SList", 0);
    // Opening the menu away from any line drops the selection made by the click above.
    user.MenuOf("SList", VEKDlgNoLine);
    Heard();

    user.Click("ButRem");
    user.Click("ButRep");
    EXPECT_THAT(Heard(), ElementsAre("Remove", "Replace"));
    // Pressing the replace button without a line has armed nothing, so this feature is appended.
    field->SetFeature(points[3]);
    ExpectInStepWith(points);
}

TEST_F(SelectorMulti, TheMenuOpensTheListAndRemovesEverything)
{
    const Features points = Points(2);
    Multi* field = Field({points[1]});
    // The entry needs at least two features and an enabled bag button; each condition is taken
    // away in turn here.
    EXPECT_THAT(user.MenuOf("Edt"), Not(Contains("Element List...")));
    field->SetFeature(points[2]);
    EXPECT_EQ(field->SetBagButtonSensitivity(VEKDlgDisable), S_OK);
    EXPECT_THAT(user.MenuOf("Edt"), Not(Contains("Element List...")));
    EXPECT_EQ(field->SetBagButtonSensitivity(VEKDlgEnable), S_OK);
    ASSERT_TRUE(user.ChooseFromMenu("Edt", "Element List..."));
    EXPECT_THAT(user.MenuOf("SList"), AllOf(Contains("Edit"), Not(Contains("Remove"))));

    user.ChooseFromMenu("Edt", "Remove");
    EXPECT_THAT(NamesOf(Last<VEKKFLUISelectorRemoveNotification>().GetListOfSpecToRemove()),
                ElementsAre("Point.1", "Point.2"));
    ExpectInStepWith({});
}

TEST_F(SelectorMulti, TheListEntryIsSetApartFromTwoEntriesOnly)
{
    // Built by hand because Field() adds a remove entry, which would change the number of entries
    // before the list entry. Two of them bring a separator; with one left there is none.
    auto* field = new Multi(panel, "Field", VEKDlgFrameBorderless, 1, Multi::NoSelection, Items({}), Multi::NameView,
                            true, List::RemoveReplaceInvert, true);
    for (const Feature& feature : Points(2))
        field->SetFeature(feature);
    EXPECT_THAT(user.MenuOf("Edt"), ElementsAre("Hide/Show", "Remove Unused Features", "-", "Element List..."));
    field->SetVisuContextualMenuOff();
    EXPECT_THAT(user.MenuOf("Edt"), ElementsAre("Remove Unused Features", "Element List..."));
}

TEST_F(SelectorMulti, UndoingAnInversionReplacesItAndReachesTheCommandOnce)
{
    const Feature edge = Edge();
    Multi* field = Field({build.Inverse(edge)});
    user.ChooseFromMenu("Edt", "Undo Inversion");
    EXPECT_THAT(Heard(), Contains("CommandStack").Times(1));
    // The undone inversion has left its line waiting for a replacement, so the edge takes the
    // place of the inverse and is not appended.
    field->SetFeature(edge);
    ExpectInStepWith({edge});
}

TEST_F(SelectorMulti, ANewNoSelectionTextWaitsUntilTheListIsEmpty)
{
    const Features points = Points(2);
    Multi* field = Field(points);
    field->SetNoSelectionText(Multi::DefaultNone);
    ExpectInStepWith(points);

    EXPECT_EQ(field->RemoveAllFeatures(), S_OK);
    EXPECT_EQ(user.TextOf("Edt"), "Default (None)");
    EXPECT_THAT(user.LinesOf("SList"), ElementsAre("Default (None)"));
}

TEST_F(SelectorMulti, TheNoSelectionStyleItIsMadeWithShowsAtOnce)
{
    new Multi(panel, "Field", VEKDlgFrameBorderless, 0, Multi::DefaultNone);
    EXPECT_EQ(user.TextOf("Edt"), "Default (None)");
    // The panel was never opened, so the list must be filled when the field is made.
    EXPECT_THAT(user.LinesOf("SList"), ElementsAre("Default (None)"));
}

TEST_F(SelectorMulti, ANewNoSelectionTextShowsAtOnceOnlyInAnEmptyField)
{
    const Features points = Points(2);
    for (const Features& given : {Features{}, Features{points[1]}, points}) {
        const int size = given.Size();
        Multi* field = Field(given);
        const std::string before = user.TextOf("Edt");
        field->SetNoSelectionText(VEKUnicodeString("Nothing yet"));
        EXPECT_EQ(user.TextOf("Edt"), size == 0 ? "Nothing yet" : before) << size;
        field->RequestDelayedDestruction();
        // Carries out the delayed destruction now, so that the next round's lookup by name meets
        // its own field.
        VEKTransaction::Flush();
    }
}

TEST_F(SelectorMulti, RequestsOnALabelActOnItsLine)
{
    const Features points = Points(4);
    Multi* field = Field({points[1], points[2], points[3]});
    ASSERT_TRUE(PickLabel("P3"));
    EXPECT_TRUE(field->GetFeature() == points[3]);
    EXPECT_EQ(field->GetKFLSelectorList()->GetSelectorList()->GetFirstLine(), 2);
    Heard();

    const auto removal = VEKMake<VEKKFLUIRepRemoveNotification>();
    // Point.4 is not in the list yet, so the request is ignored without a notification. The same
    // request works further down, once Point.4 has replaced Point.2.
    removal->AppendSpecToRemove(points[4]);
    field->ReceivedRepRemoveNotification(nullptr, removal.Get(), nullptr);
    EXPECT_THAT(Heard(), IsEmpty());

    const auto replacement = VEKMake<VEKKFLUIRepReplaceNotification>();
    replacement->AppendSpecToReplace(points[2]);
    field->ReceivedRepReplaceNotification(nullptr, replacement.Get(), nullptr);
    EXPECT_EQ(Heard().back(), "Replace");
    field->SetFeature(points[4]);
    ExpectInStepWith({points[1], points[4], points[3]});

    field->ReceivedRepRemoveNotification(nullptr, removal.Get(), nullptr);
    EXPECT_THAT(NamesOf(Last<VEKKFLUIRemoveNotification>().GetListOfSpecToRemove()), ElementsAre("Point.4"));
    ExpectInStepWith({points[1], points[3]});
}

TEST_F(SelectorMulti, ThePanelEndsWithTheSelectorAndMayEndBeforeIt)
{
    Field(Points(2))->RequestDelayedDestruction();
    EXPECT_THAT(Labels(), IsEmpty());
    EXPECT_EQ(panel->GetChildCount(), 0);

    Multi* field = Field();
    // The list panel goes before the field. The field must survive this and answer with E_FAIL,
    // and its line stays at "No selection" although a feature is given.
    panel->FindWidget("SelectorListPanel")->RequestDelayedDestruction();
    VEKTransaction::Flush();
    const Feature edge = Edge();
    field->SetFeature(edge);
    Features features;
    VEKBoolean remove = true;
    VEKBoolean replace = true;
    EXPECT_EQ(user.TextOf("Edt"), "No selection");
    EXPECT_EQ(field->GetFeature(features), E_FAIL);
    EXPECT_EQ(field->RemoveFeature(edge), E_FAIL);
    EXPECT_EQ(field->Get3DLabelsDisplayRemoveReplaceOptions(remove, replace), E_FAIL);
}

TEST_F(SelectorMulti, TheCommandMayChangeTheListWhileAnInsertionIsReported)
{
    const Features points = Points(4);
    Multi* field = Field({points[1], points[2], points[3]});
    field->GetKFLSelectorList()->SetSelect(0);
    field->GetKFLSelectorList()->SetStatus(List::InsertingAfter);
    panel->reactOnce = [&] { field->RemoveFeature(points[3]); };
    field->SetFeature(points[4]);
    ExpectInStepWith({points[1], points[4], points[2]});
}

TEST_F(SelectorMulti, FillingTheCountViewLooksAtEachFeatureOnce)
{
    struct Counting : Multi
    {
        using Multi::Multi;
        void GetTypeOfFeature(const Feature& feature, int& type) override
        {
            ++looks;
            Multi::GetTypeOfFeature(feature, type);
        }
        int looks = 0;
    };
    auto* field = new Counting(panel, "Field", VEKDlgFrameBorderless, 0, Multi::NoSelection, {}, Multi::CountView);
    field->SetFeature(Edge());
    field->looks = 0;
    for (const Feature& point : Points(20))
        field->SetFeature(point);
    // One look for each added point. Counting the whole list afresh each time would take 2 + 3 +
    // ... + 21 = 230 looks.
    EXPECT_EQ(field->looks, 20);

    // What the command changes in the list itself is counted too.
    field->GetKFLSelectorList()->SetStatus(List::Replacing);
    // Goes past the field's own SetFeature(). The 21 elements become 22: one face takes the edge's
    // place and the other is added, so the edge must leave the counts as well.
    field->GetKFLSelectorList()->AddFeature(Face());
    field->SetFeature(Face());
    EXPECT_EQ(user.TextOf("Edt"), "20 vertices & 2 faces");
}

TEST_F(SelectorMulti, InputsDeletedFromThePartCanStillBeTakenOut)
{
    const Features features = {Edge(), Face(), PartBuilder::BRep(build.Box(), 2), build.Point()};
    Multi* field = Field(features, Multi::CountView);
    OpenList();
    field->GetKFLSelectorList()->SetSelect();
    for (const int position : {1, 2, 3})
        LifeCycleObject_var(features[position])->Remove();

    // These calls meet features already deleted from the part. They have no expectation of their
    // own; getting through them is the test.
    field->Refresh3DLabel();
    user.MenuOf("Edt");
    user.MenuOf("SList", 2);
    field->GetKFLSelectorList()->SetSelect();
    // SetSelect() has selected all lines, and this switches off the last, so the three deleted
    // features are removed. Their kinds must leave the counts although they are gone from the
    // part.
    user.ToggleLine("SList", 3);
    ASSERT_TRUE(user.Click("ButRem"));
    ExpectInStepWith({features[4]});
    EXPECT_EQ(user.TextOf("Edt"), "1 vertex");
}

TEST_F(SelectorMulti, WithoutAnEditorTheListStillWorks)
{
    const Features points = Points(3);
    Multi* field = Field({points[1], points[2]});
    user.CloseWindow();
    field->SetFeature(points[3]);
    field->GetKFLSelectorList()->SetSelect();
    field->RemoveFeature(points[1]);
    // Asks the line's widget directly, as the window that the simulated user works in is closed.
    EXPECT_EQ(field->GetEditor()->GetLine(0), "2 elements");
}

TEST_F(SelectorMulti, TheListsTypeSaysWhatALabelOffers)
{
    for (const auto& [type, removes, replaces] : {std::tuple{List::ViewOnly, false, false},
                                                  {List::RemoveOnly, true, false},
                                                  {List::AddRemoveReplace, true, true}}) {
        auto* field =
            new Multi(panel, "Field", VEKDlgFrameBorderless, 0, Multi::NoSelection, {}, Multi::NameView, true, type);
        // Both start as the opposite of the expected answer, so a call that leaves them untouched
        // fails.
        VEKBoolean remove = !removes;
        VEKBoolean replace = !replaces;
        EXPECT_EQ(field->Get3DLabelsDisplayRemoveReplaceOptions(remove, replace), S_OK);
        EXPECT_THAT((std::pair<bool, bool>(remove, replace)), Pair(removes, replaces));
    }
}

TEST_F(SelectorMulti, MenuChangesReachThePanelsList)
{
    Multi* field = Field(Points(2));
    OpenList();
    field->SetVisuContextualMenuOff();
    field->SetRemoveMenuOn();
    for (const char* widget : {"Edt", "SList"})
        EXPECT_THAT(user.MenuOf(widget), AllOf(Contains("Remove"), Not(Contains("Hide/Show"))));
}
