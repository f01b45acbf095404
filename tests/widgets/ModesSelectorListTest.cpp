/*
 * Checks a list of features that can be appended to, removed from and replaced in, along with the
 * selection and the highlighting that go with it. Tests fill the list, act on it through its
 * methods or as a user, and compare the lines shown, the lines selected, the highlighted paths and
 * the current mode. Many calls are also checked through the error service, whose recorded number
 * tells one way out of a method from another. Sort() gets the closest look, since its answer
 * depends on the buttons, the entries and the picks together.
 */
#include "InputWidgetFixture.h"

#include <foundation/VEKError.h>
#include <model/VEKIContainer.h>
#include <model/VEKStartUp.h>
#include <quorlith/widgets/VEKKFLUIModesSelectorList.h>
#include <shape/VEKIKvoBRep.h>
#include <shell/VEKFrmLayout.h>
#include <topology/VEKModelerFaults.h>
#include <widgets/VEKDlgCheckButton.h>
#include <widgets/VEKDlgSelectorList.h>

using namespace testing;

namespace {

using Modes = VEKKFLUIModesSelectorList;

/// A feature of no part: nobody can build its path.
VEK_DECLARE_START_UP({.type = "Unplaced"});

class ModesSelectorList : public InputWidgetFixture
{
protected:
    void Fill(const Features& features)
    {
        list->Append(features, false, false);
        list->Refresh();
    }

    // Asks the widget and not the list, so it tells what is shown as selected even when the list
    // remembers more.
    std::vector<int> SelectedLines() { return user.Find<VEKDlgSelectorList>("SelectorList")->GetSelect(); }

    // Sets the states directly, because clicking cannot leave both buttons checked: a click on one
    // mode ends the other.
    void SetButtons(bool append, bool remove)
    {
        user.Find<VEKDlgCheckButton>("Append")->SetState(VEKDlgCheckedIf(append));
        user.Find<VEKDlgCheckButton>("Remove")->SetState(VEKDlgCheckedIf(remove));
    }

    /// The error service's line of a success, or its opposite for a failure.
    static int Outcome(HRESULT result)
    {
        // Shows that the last return came from the list. It is overwritten by later calls, so the
        // outcome has to be read right after the call it belongs to.
        EXPECT_EQ(VEKError::LastReturn().source, "VEKKFLUIModesSelectorList");
        return SUCCEEDED(result) ? VEKError::LastReturn().line : -VEKError::LastReturn().line;
    }

    Modes* const list = new Modes(panel, "List", VEKDlgFrameBorderless, Items({"VEKKFLG1SelectionChainMenu"}));
    const Features points = Points(5);
};

} // namespace

TEST_F(ModesSelectorList, AppendingSelectsAndHighlightsBesideWhatTheListShows)
{
    // An empty list already counts one selected, although GetSelection() hands over no feature in
    // that state.
    EXPECT_EQ(list->SizeOfSelection(), 1);
    EXPECT_EQ(Outcome(list->Append(points[1], true, true)), 749);
    // The null is skipped together with its text, so " (end)" stays with Point.3 and does not slip
    // to another entry.
    EXPECT_EQ(Outcome(list->Append({points[2], nullptr, points[3]}, {"", "", " (end)"}, true, true)), 892);
    EXPECT_THAT(user.LinesOf("List"), ElementsAre("Point.1", "Point.2", "Point.3 (end)"));
    EXPECT_THAT(SelectedLines(), ElementsAre(0, 1, 2));
    EXPECT_THAT(Highlighted(), ElementsAre("Point.1", "Point.2", "Point.3"));

    list->UnHighlight();
    list->Append(Features{points[4]}, true, true);
    EXPECT_THAT(SelectedLines(), ElementsAre(3));
    EXPECT_EQ(list->SizeOfSelection(), 1);
    EXPECT_THAT(Heard(), IsEmpty());

    user.ClickLine("List", 0);
    EXPECT_EQ(panel->last.Get(), list->SelectorClickNotification());
}

TEST_F(ModesSelectorList, OnlyAnEntryThatIsSelectedAsItIsAppendedIsHighlighted)
{
    for (const auto& [select, highlight] : {std::pair{VEKFalse, VEKTrue}, {VEKTrue, VEKFalse}}) {
        list->Append(points[1], select, highlight);
        list->Append({points[2], points[3]}, select, highlight);
        if (select) {
            EXPECT_THAT(SelectedLines(), ElementsAre(0, 1, 2));
        }
        EXPECT_THAT(Highlighted(), IsEmpty());
        list->RemoveAll(false);
    }
}

TEST_F(ModesSelectorList, RemovalKeepsTheSelectionOnItsEntries)
{
    Fill(points);
    list->SetSelection({points[2], points[4], points[5]});
    user.Click("Remove");
    EXPECT_EQ(Outcome(list->Remove(VEKRawCollint{4, 2, 4}, true)), 1083);
    EXPECT_THAT(user.LinesOf("List"), ElementsAre("Point.1", "Point.3", "Point.5"));
    EXPECT_THAT(SelectedLines(), ElementsAre(2));
    EXPECT_THAT(Highlighted(), ElementsAre("Point.5"));
    EXPECT_EQ(list->GetMode(), Modes::RemoveMode);

    EXPECT_EQ(Outcome(list->Remove(3, true)), 971);
    EXPECT_THAT(Highlighted(), IsEmpty());
    EXPECT_EQ(list->GetMode(), Modes::NoMode);
    // Two entries remain, so 3 lies past the end and 0 before the start. Both give a null feature.
    EXPECT_FALSE((*list)[3] || (*list)[0]);

    list->SelectAll();
    EXPECT_THAT(Highlighted(), ElementsAre("Point.1", "Point.3"));
    EXPECT_EQ(Outcome(list->RemoveAll(true)), 1166);
    EXPECT_THAT(user.LinesOf("List"), ElementsAre("No selection"));
    EXPECT_THAT(Highlighted(), IsEmpty());
}

TEST_F(ModesSelectorList, TheSelectionIsRememberedWhileItIsNotShown)
{
    Fill(points);
    user.ClickLine("List", 1);
    user.ClickLine("List", 2);
    EXPECT_THAT(Heard(), ElementsAre("ListSelect", "ListSelect"));
    EXPECT_THAT(Highlighted(), ElementsAre("Point.3"));

    list->UnHighlight();
    EXPECT_THAT(SelectedLines(), IsEmpty());
    EXPECT_THAT(Highlighted(), IsEmpty());
    list->Highlight();
    EXPECT_THAT(SelectedLines(), ElementsAre(2));
    EXPECT_THAT(Highlighted(), ElementsAre("Point.3"));

    // With nothing selected, taking the focus highlights all five entries. The panel hears one
    // ListSelect for everything since the two clicks.
    list->SetSelection({});
    list->SetFocus();
    EXPECT_THAT(Highlighted(), SizeIs(5));
    EXPECT_THAT(Heard(), ElementsAre("ListSelect"));
}

TEST_F(ModesSelectorList, TheModesExcludeEachOtherAndEndUnlessLocked)
{
    EXPECT_FALSE(user.Click("Append"));
    Fill(points);
    user.Click("Append");
    EXPECT_EQ(list->GetMode(), Modes::AppendMode);
    user.Click("Remove");
    EXPECT_EQ(list->GetMode(), Modes::RemoveMode);
    list->Refresh();
    EXPECT_EQ(list->GetMode(), Modes::NoMode);

    ASSERT_TRUE(user.ChooseFromMenu("List", "Replace", 1));
    EXPECT_EQ(list->GetMode(), Modes::ReplaceMode);
    user.ClickLine("List", 0);
    EXPECT_EQ(list->GetMode(), Modes::NoMode);

    // The double click locks the mode, and the lock carries over from Append to Replace: the click
    // that ended Replace above now leaves it on.
    user.DoubleClick("Append");
    user.ChooseFromMenu("List", "Replace", 1);
    user.ClickLine("List", 0);
    EXPECT_EQ(list->GetMode(), Modes::ReplaceMode);
}

TEST_F(ModesSelectorList, TheMenuFollowsTheSelection)
{
    Fill({points[1], build.Inverse(Edge())});
    list->SelectAll();
    // Both entries are selected, which rules out Replace. Opening the menu beside the lines also
    // drops the selection, as the count of 0 shows.
    EXPECT_THAT(user.MenuOf("List", 0), AllOf(Contains("Tangent Propagation"), Not(Contains("Replace"))));
    EXPECT_THAT(user.MenuOf("List", VEKDlgNoLine), Not(Contains("Tangent Propagation")));
    EXPECT_EQ(list->SizeOfSelection(), 0);

    ASSERT_TRUE(user.ChooseFromMenu("List", "Undo Inversion", 1));
    EXPECT_EQ(list->GetMode(), Modes::ReplaceMode);
    EXPECT_THAT(Heard(), Contains("CommandStack").Times(1));

    list->SetCtxMenu(Items({"VEKKFLRemoveMenu"}));
    EXPECT_THAT(user.MenuOf("List", 0), UnorderedElementsAre("Remove", "Replace"));
}

TEST_F(ModesSelectorList, SortSplitsThePicksByTheMode)
{
    Fill({points[1], points[2], points[3]});
    user.ClickLine("List", 2);
    // The picks are Point.3, Point.4 and Point.1, of which Point.4 is new to the list. Append
    // alone takes the new one, Remove alone the positions of the known ones in rising order, and
    // no button does both. With both checked, all picks are to be appended in the order picked and
    // the known ones removed as well. Forbidding removal then still leaves position 3, that of the
    // line clicked above.
    const struct
    {
        bool append, remove, noRemoval;
        Texts toAppend;
        VEKRawCollint toRemove;
    } cases[] = {
        {true, false, false, {"Point.4"}, {}},
        {false, true, false, {}, {1, 3}},
        {false, true, true, {"Point.4"}, {}},
        {false, false, false, {"Point.4"}, {1, 3}},
        {true, true, false, {"Point.3", "Point.4", "Point.1"}, {1, 3}},
        {true, true, true, {"Point.3", "Point.4", "Point.1"}, {3}},
    };
    for (const auto& expected : cases) {
        SetButtons(expected.append, expected.remove);
        Features toAppend;
        VEKRawCollint toRemove;
        EXPECT_EQ(Outcome(list->Sort({points[3], points[4], points[1]}, toAppend, toRemove, expected.noRemoval)), 656);
        EXPECT_EQ(NamesOf(toAppend), expected.toAppend);
        EXPECT_EQ(toRemove, expected.toRemove);
    }
}

TEST_F(ModesSelectorList, SortRemovesOnlyTheBRepFeaturesThatNobodyWillHold)
{
    const Feature box = build.Box();
    const Feature entry = PartBuilder::BRep(box, 2, 1);
    Fill({points[1], entry});
    const Feature twin = PartBuilder::BRep(box, 2, 1);
    const Feature other = PartBuilder::BRep(box, 2, 2);
    // The twin is another feature for the same cell of the box, so it is found at the entry's
    // position. 0 means not found.
    EXPECT_EQ(list->Locate(twin), 2);
    EXPECT_EQ(list->Locate(twin, 2), 0);
    EXPECT_EQ(list->Locate(other), 0);
    // One whose cell the modeler could not find again has nothing to compare: its support and its cell decide.
    VEKModelerFaults::RaiseWhereCaught(VEKModelerCall::CellListing);
    const Feature lost = PartBuilder::BRep(box, 2, 1);
    // The fault must have been used up while the feature was being built; otherwise it would
    // strike a later call and prove nothing here.
    ASSERT_FALSE(VEKModelerFaults::IsPending());
    ASSERT_TRUE(VEKIKvoBRep_var(lost)->GetBReps().IsEmpty());
    EXPECT_EQ(list->Locate(lost), 2);

    Features toAppend;
    VEKRawCollint toRemove;
    SetButtons(true, true);
    list->Sort({entry, twin, other}, toAppend, toRemove, false);
    EXPECT_FALSE(entry->IsRemoved() || twin->IsRemoved() || other->IsRemoved());

    // Nothing is to be appended now. The entry is still held by the list, but the twin merely
    // pointed at it and the other matches nothing, so Sort() removes these two from the model.
    // Before, all three were to be appended and had to survive.
    SetButtons(false, true);
    list->Sort({entry, twin, other}, toAppend, toRemove, false);
    EXPECT_TRUE(!entry->IsRemoved() && twin->IsRemoved() && other->IsRemoved());
}

TEST_F(ModesSelectorList, EachFailureSaysWhereItHappened)
{
    Fill(points);
    Features toAppend;
    VEKRawCollint toRemove;
    EXPECT_EQ(Outcome(list->Append(Feature(), false, false)), -668);
    EXPECT_EQ(Outcome(list->Remove(6, false)), -905);
    EXPECT_EQ(Outcome(list->Remove(VEKRawCollint{2, 0}, false)), -991);
    EXPECT_EQ(Outcome(list->SetSelection({points[1], nullptr})), -1489);
    user.Find<VEKDlgCheckButton>("Append")->SetState(1);
    EXPECT_EQ(Outcome(list->Sort(points, toAppend, toRemove, false)), -610);

    // The highlighted set is still there, but no editor is current to build its paths.
    VEKFrmLayout::GetCurrentLayout()->SetCurrentWindow(nullptr);
    EXPECT_EQ(Outcome(list->Remove(VEKRawCollint{1}, true)), -1011);
    EXPECT_EQ(Outcome(list->RemoveAll(true)), -1114);
    // The window is made current again, so that the failures below come from closing it and not
    // from this earlier step.
    VEKFrmLayout::GetCurrentLayout()->SetCurrentWindow(window.Get());

    user.CloseWindow();
    EXPECT_EQ(Outcome(list->Append(points[1], true, true)), -669);
    EXPECT_EQ(Outcome(list->Append(points, true, true)), -772);
    EXPECT_EQ(Outcome(list->Remove(1, true)), -906);
    EXPECT_EQ(Outcome(list->Remove(VEKRawCollint{1}, true)), -994);
    EXPECT_EQ(Outcome(list->RemoveAll(true)), -1097);
    EXPECT_EQ(Outcome(list->SetSelection(points)), -1399);
    EXPECT_EQ(Outcome(list->SelectAll()), -1213);
    EXPECT_EQ(Outcome(list->Highlight()), -253);
    EXPECT_EQ(Outcome(list->UnHighlight()), -326);
    EXPECT_EQ(Outcome(list->Sort(points, toAppend, toRemove, false)), -604);
    // None of the failed calls has added an entry or taken one out.
    EXPECT_EQ(list->Size(), 5);
}

TEST_F(ModesSelectorList, AnEntryWithoutAPathStopsAnUnhighlightingRemoval)
{
    Fill(points);
    list->Append(VEKIContainer_var(points[1]->GetFeatContainer())->CreateFeature("Unplaced"), false, false);
    EXPECT_EQ(Outcome(list->Remove(6, true)), -915);
    // Entry 1 could be removed, but entry 6 has no path. The size of 6 shows that the removal is
    // all or nothing.
    EXPECT_EQ(Outcome(list->Remove(VEKRawCollint{1, 6}, true)), -1015);
    EXPECT_EQ(list->Size(), 6);
}

TEST_F(ModesSelectorList, TheSelectionIsHandedOverWithAnOutcomeForEachCase)
{
    const auto read = [&] {
        Features features;
        VEKRawCollint positions;
        // Each outcome is stored at once, because the second call replaces the last return of the
        // first.
        const int byFeature = Outcome(list->GetSelection(features));
        const int byPosition = Outcome(list->GetSelection(positions));
        return std::tuple(byFeature, NamesOf(features), byPosition,
                          std::vector<int>(positions.begin(), positions.end()));
    };
    // The numbers tell three cases apart: a list without entries, entries of which none is
    // selected, and a real selection.
    EXPECT_EQ(read(), std::tuple(1260, Texts{}, 1284, std::vector<int>{}));
    Fill(points);
    list->SetSelection({});
    EXPECT_EQ(read(), std::tuple(1261, Texts{}, 1285, std::vector<int>{}));
    list->SetSelection({points[2], points[4]});
    EXPECT_EQ(read(), std::tuple(1272, Texts{"Point.2", "Point.4"}, 1293, std::vector<int>{2, 4}));
}
