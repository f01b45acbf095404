/*
 * Tests a selector list: where an added feature lands, which buttons can be used, what the panel
 * is told and which features stay highlighted in the editor. The tests fill a list through
 * AddFeature, act on it as a user would, and compare line texts, stored features and the highlight
 * set. The buttons change no line: they set a status and notify, and the next AddFeature acts on
 * that status. The highlight set belongs to the editor and not to a list, so leftovers from one
 * case can spoil the next.
 */
#include "InputWidgetFixture.h"

#include <commands/VEKRecord.h>
#include <model/LifeCycleObject.h>
#include <quorlith/widgets/VEKKFLUISelectorList.h>
#include <quorlith/widgets/VEKKFLUISelectorListPanel.h>
#include <shape/VEKKvo3DGeometricalElement.h>
#include <topology/VEKCldBody.h>
#include <widgets/VEKDlgSelectorList.h>

#include <array>
#include <functional>

using namespace testing;

namespace {

using List = VEKKFLUISelectorList;

class SelectorList : public InputWidgetFixture
{
protected:
    List* Filled(int count, List::VEKKFLSelectorType type = List::AddRemoveReplace,
                 const VEKGuiContextualMenuData& items = {})
    {
        auto* list = new List(panel, "List", VEKDlgFrameBorderless, type, items);
        for (int position = 1; position <= count; ++position)
            list->AddFeature(points[position]);
        return list;
    }

    // Gives titles in a fixed order, so results can be compared as lists. A button that the type
    // does not create is skipped, like one that cannot be reached.
    static Texts UsableButtons(const List& list)
    {
        Texts usable;
        for (const char* name : {"ButAddAfter", "ButAddBefore", "ButRem", "ButRep", "ButInvert"})
            if (const VEKDialog* button = list.FindWidget(name); button && button->IsReachable())
                usable.push_back(button->GetTitle().Str());
        return usable;
    }

    const Features points = Points(4);
};

} // namespace

TEST_F(SelectorList, TheStatusPlacesTheNextFeature)
{
    const struct
    {
        int size;
        int selected;
        List::Status status;
        Texts lines;
    } cases[] = {
        {2, 0, List::Appending, {"Point.1", "Point.2", "Point.4"}},
        {2, 0, List::InsertingAfter, {"Point.1", "Point.4", "Point.2"}},
        {2, VEKDlgNoLine, List::InsertingAfter, {"Point.1", "Point.2", "Point.4"}},
        {0, 0, List::InsertingAfter, {"Point.4"}},
        {3, 1, List::Replacing, {"Point.1", "Point.4", "Point.3"}},
        {2, VEKDlgNoLine, List::Replacing, {"Point.4", "Point.2"}},
        {0, 0, List::Replacing, {"Point.4"}},
    };
    for (const auto& [size, selected, status, lines] : cases) {
        List* list = Filled(size);
        user.ClickLine("List", selected);
        list->SetStatus(status);
        list->AddFeature(points[4]);
        EXPECT_EQ(user.LinesOf("List"), lines);
        EXPECT_EQ(NamesOf(list->GetFeatures()), lines);
        // The status serves for one feature only and then falls back to appending.
        EXPECT_EQ(list->GetStatus(), List::Appending);
        // Each case makes a list of the same name, by which the user object finds it, so this one
        // has to go.
        list->RequestDelayedDestruction();
    }
    EXPECT_EQ(Filled(0)->SetStatus(-1), E_FAIL);
}

TEST_F(SelectorList, AnInsertedFeatureIsSelectedAndHighlighted)
{
    List* list = Filled(2);
    user.ClickLine("List", 0);
    list->SetStatus(List::InsertingAfter);
    list->AddFeature(points[4]);
    EXPECT_TRUE(list->GetFeature() == points[4]);
    EXPECT_THAT(Highlighted(), ElementsAre("Point.4"));

    user.Click("ButRep");
    list->AddFeature(points[3]);
    EXPECT_TRUE(list->GetFeature() == points[3]);
    EXPECT_THAT(Highlighted(), Not(Contains("Point.4")));
}

TEST_F(SelectorList, LinesShowTheGivenTextsWhateverTheyResemble)
{
    List* list = Filled(0);
    EXPECT_THAT(user.LinesOf("List"), ElementsAre("No selection"));
    // A feature may carry the placeholder's own text; it must still count as a real line and not
    // be overwritten by the next addition.
    list->AddFeature(points[1], "", "", 0, "No selection");
    list->AddFeature(points[2], "<", ">");
    list->AddFeature(nullptr);
    list->AddFeature(nullptr, "", "", 1);
    EXPECT_THAT(user.LinesOf("List"), ElementsAre("No selection", "<Point.2>", "!"));

    list->SetSelect();
    EXPECT_THAT(Highlighted(), ElementsAre("Point.1", "Point.2"));
    // The lines without a feature have nothing to take off.
    list->ClearList();
    EXPECT_THAT(Highlighted(), IsEmpty());
}

TEST_F(SelectorList, ANewNoSelectionTextWaitsUntilTheListIsEmpty)
{
    List* list = Filled(2);
    // The placeholder is not on show while there are features, so the new text is kept until the
    // last one goes; in an empty list it replaces the old one at once.
    list->SetNoSelectionText("Nothing yet");
    EXPECT_THAT(user.LinesOf("List"), ElementsAre("Point.1", "Point.2"));

    const int both[] = {0, 1};
    list->RemoveFeature(both, 2);
    EXPECT_THAT(user.LinesOf("List"), ElementsAre("Nothing yet"));
    list->SetNoSelectionText("Still nothing");
    EXPECT_THAT(user.LinesOf("List"), ElementsAre("Still nothing"));
    list->AddFeature(points[3]);
    EXPECT_THAT(user.LinesOf("List"), ElementsAre("Point.3"));
}

TEST_F(SelectorList, RemovalTakesTheGivenLinesAndTheirHighlight)
{
    List* list = Filled(4);
    list->SetSelect();
    int* lines = nullptr;
    int count = 0;
    // The array comes from the call and is released here with free(); without a selection the call
    // gives null and 0.
    list->GetSelectPosition(lines, count);
    EXPECT_THAT(std::vector(lines, lines + count), ElementsAre(0, 1, 2, 3));
    std::free(lines);

    const int removed[] = {0, 2, 2, 9};
    list->RemoveFeature(removed, 4);
    EXPECT_THAT(user.LinesOf("List"), ElementsAre("Point.2", "Point.4"));
    EXPECT_THAT(NamesOf(list->GetFeatures()), ElementsAre("Point.2", "Point.4"));
    EXPECT_THAT(Highlighted(), ElementsAre("Point.2", "Point.4"));
    // Removal drops the selection, so no button is usable, though the remaining features keep
    // their highlight.
    EXPECT_THAT(UsableButtons(*list), IsEmpty());
    // The pointer still holds the freed address here, so the call has to overwrite it even when
    // nothing is selected.
    list->GetSelectPosition(lines, count);
    EXPECT_TRUE(lines == nullptr && count == 0);

    list->ClearList();
    EXPECT_THAT(user.LinesOf("List"), ElementsAre("No selection"));
    EXPECT_THAT(Highlighted(), IsEmpty());
}

TEST_F(SelectorList, TheSelectedLinesAreReportedHoweverManyThereAre)
{
    List* list = Filled(4);
    const std::vector<int> selections[] = {{}, {2}, {0, 3}, {0, 1, 2, 3}};
    for (const std::vector<int>& selected : selections) {
        list->ClearSelect();
        for (const int line : selected)
            user.ToggleLine("List", line);
        int* lines = nullptr;
        int count = -1;
        list->GetSelectPosition(lines, count);
        EXPECT_EQ(list->IsSelected(), !selected.empty());
        EXPECT_EQ(std::vector(lines, lines + count), selected);
        EXPECT_EQ(lines == nullptr, selected.empty());
        std::free(lines);

        Features features{points[4]}; // Whatever the caller's list held is replaced.
        list->GetSelectedFeatureList(features);
        Texts names;
        for (const int line : selected)
            names.push_back("Point." + std::to_string(line + 1));
        EXPECT_EQ(NamesOf(features), names);
    }
}

TEST_F(SelectorList, TheButtonsOfEachTypeFollowTheSelection)
{
    // Usable titles with no line, one line and several lines selected. Adding and replacing need
    // exactly one line, removing at least one, while inverting needs none.
    const struct
    {
        List::VEKKFLSelectorType type;
        Texts none, one, several;
    } cases[] = {
        {List::AddRemoveReplace, {}, {"Add After", "Add Before", "Remove", "Replace"}, {"Remove"}},
        {List::RemoveReplace, {}, {"Remove", "Replace"}, {"Remove"}},
        {List::RemoveOnly, {}, {"Remove"}, {"Remove"}},
        {List::ViewOnly, {}, {}, {}},
        {List::RemoveReplaceInvert, {"Invert"}, {"Remove", "Replace", "Invert"}, {"Remove", "Invert"}},
    };
    for (const auto& [type, none, one, several] : cases) {
        List* list = Filled(0, type);
        // In an empty list this clicks the placeholder, which must not count as a selected line.
        user.ClickLine("List", 0);
        EXPECT_EQ(UsableButtons(*list), none);
        list->AddFeature(points[1]);
        list->AddFeature(points[2]);
        user.ClickLine("List", 1);
        EXPECT_EQ(UsableButtons(*list), one);
        user.ToggleLine("List", 0);
        EXPECT_EQ(UsableButtons(*list), several);
        user.ToggleLine("List", 0);
        user.ToggleLine("List", 1);
        EXPECT_EQ(UsableButtons(*list), none);
        EXPECT_THAT(Highlighted(), IsEmpty());
        list->RequestDelayedDestruction();
    }
}

TEST_F(SelectorList, EachButtonTellsTheFatherOnceAndChangesNoLine)
{
    List* list = Filled(2);
    user.ClickLine("List", 1);
    EXPECT_EQ(panel->last.Get(), list->GetSelectNotification());
    // Each click overwrites the status of the one before, so replacing remains; the remove button
    // then puts it back to appending.
    for (const char* button : {"ButAddAfter", "ButAddBefore", "ButRep"})
        user.Click(button);
    EXPECT_EQ(list->GetStatus(), List::Replacing);
    user.Click("ButRem");
    EXPECT_EQ(list->GetStatus(), List::Appending);
    EXPECT_THAT(Heard(), ElementsAre("FrameSel", "AddAfter", "AddBefore", "Replace", "Remove"));
    // The buttons only report; removing the line is left to whoever hears the notification.
    EXPECT_EQ(list->GetSize(), 2);

    list->SetSensitivityRemove(VEKDlgDisable);
    EXPECT_FALSE(user.Click("ButRem"));
    EXPECT_THAT(UsableButtons(*list), ElementsAre("Add After", "Add Before", "Replace"));
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SelectorList, TheMenuIsForTheLineUnderThePointer)
{
    List* list = Filled(2, List::RemoveOnly, Items({"VEKKFLG0SelectionChainMenu"}));
    user.ClickLine("List", 0);
    EXPECT_THAT(user.MenuOf("List", VEKDlgNoLine), Not(Contains("Point Propagation")));
    EXPECT_FALSE(list->IsSelected());
    EXPECT_THAT(user.MenuOf("List", 1), AllOf(Contains("Point Propagation"), Not(Contains("Tangent Propagation"))));
    EXPECT_TRUE(list->GetFeature() == points[2]);
}

TEST_F(SelectorList, ARightClickInsideTheSelectionNarrowsItToThatLine)
{
    List* list = Filled(3);
    user.ClickLine("List", 0);
    user.ToggleLine("List", 1);
    Heard();

    // An entry for one feature shows that the menu is for the line under the pointer only.
    EXPECT_THAT(user.MenuOf("List", 1), Contains("Center Graph"));
    EXPECT_THAT(list->GetSelectorList()->GetSelect(), ElementsAre(1));
    EXPECT_TRUE(list->GetFeature() == points[2]);
    // The narrowed selection is not announced as if the user had clicked a line.
    EXPECT_THAT(Heard(), Not(Contains("FrameSel")));
}

TEST_F(SelectorList, UndoingAnInversionWillReplaceItsLine)
{
    List* list = Filled(1);
    list->AddFeature(build.Inverse(Edge()));
    user.ChooseFromMenu("List", "Edit", 0);
    // One CommandStack comes from the Edit choice and one from this notification, passed on by the
    // list; neither leaves the status changed.
    list->SendNotification(list, new VEKGuiCommandStackNotification(nullptr, VEKNotificationDeleteOn));
    EXPECT_EQ(list->GetStatus(), List::Appending);
    EXPECT_THAT(Heard(), Contains("CommandStack").Times(2));

    user.ChooseFromMenu("List", "Undo Inversion", 1);
    EXPECT_EQ(list->GetStatus(), List::Replacing);
    EXPECT_EQ(Heard().back(), "CommandStack");
}

TEST_F(SelectorList, ACloudIsHighlightedThroughItsBody)
{
    List* list = Filled(0);
    list->AddFeature(build.Cloud({{{VEKMathPoint(1, 2, 3)}}}));
    list->SetSelect(0);
    // The last element of the highlighted path is the body, not the cloud feature itself; the cast
    // to a reference throws if the entry is not a path.
    EXPECT_STREQ(dynamic_cast<VEKPathElement&>(*(*editor->GetHSO())[0]).GetLeaf()->IsA(), "VEKCldBody");
}

TEST_F(SelectorList, ALineTakesOffTheHighlightItPutOnWhateverBecameOfItsFeature)
{
    const Feature cloud = build.Cloud({{{VEKMathPoint(1, 2, 3)}}});
    List* list = Filled(3);
    list->AddFeature(cloud);
    list->SetSelect();

    // A path built now would name the cloud's new result, and none can be built for a removed feature.
    const auto result = VEKMake<VEKCldBody>(std::vector<VEKCldCell>{{{VEKMathPoint(4, 5, 6)}}});
    VEKKvo3DGeometricalElement::SetResult(*VEKSpecObject::Of(cloud), result);
    // Put on by hand, not by the list: clearing the selection must leave this path alone and take
    // off only the one to the old body.
    editor->GetHSO()->AddElement(PartBuilder::PathOf(cloud, result.Get()).Get());
    LifeCycleObject_var(points[2])->Remove();
    list->ClearSelect();
    user.ToggleLine("List", 0);
    EXPECT_THAT(Highlighted(), ElementsAre("Point.1", "null"));
    EXPECT_TRUE(editor->GetHSO()->IsMember(PartBuilder::PathOf(cloud, result.Get()).Get()));

    // A line with no highlight of its own takes off that of its feature as it is now.
    list->ClearList();
    EXPECT_EQ(editor->GetHSO()->GetSize(), 0);
}

TEST_F(SelectorList, OnceTheSetIsEmptiedALineTakesOffTheHighlightOfItsFeatureAsItIsNow)
{
    const Feature cloud = build.Cloud({{{VEKMathPoint(1, 2, 3)}}});
    List* list = Filled(0);
    list->AddFeature(cloud);
    list->SetSelect(0);
    // Taken away behind the list's back, before the line is deselected: the line then has no
    // highlight of its own, and clearing must look for the path of the cloud's present body.
    editor->GetHSO()->Empty();
    user.ToggleLine("List", 0);

    const auto result = VEKMake<VEKCldBody>(std::vector<VEKCldCell>{{{VEKMathPoint(4, 5, 6)}}});
    VEKKvo3DGeometricalElement::SetResult(*VEKSpecObject::Of(cloud), result);
    editor->GetHSO()->AddElement(PartBuilder::PathOf(cloud, result.Get()).Get());
    list->ClearList();
    EXPECT_EQ(editor->GetHSO()->GetSize(), 0);
}

TEST_F(SelectorList, ALineHighlightedInAnotherContextTakesThatHighlightOff)
{
    // Three ways for a line to lose its feature; each must take off the path that was put on, not
    // one built afresh.
    const struct
    {
        const char* takenOff;
        std::function<void(List&)> takeOff;
    } cases[] = {
        {"cleared", [](List& list) { list.ClearList(); }},
        {"removed", [](List& list) { list.RemoveFeature(std::array{1}.data(), 1); }},
        {"replaced",
         [this](List& list) {
             list.SetStatus(List::Replacing);
             list.AddFeature(points[4]);
         }},
    };
    const VEKPathElement before = editor->GetUIActiveObject();
    for (const auto& [takenOff, takeOff] : cases) {
        SCOPED_TRACE(takenOff);
        List* list = Filled(2);
        // The same part, reached through an element above it: the paths built now start with that element.
        const VEKRef<VEKPathElement> holder = VEKMake<VEKPathElement>();
        const VEKPathElement inContext{holder.Get(), part.Get()};
        editor->SetUIActiveObject(&inContext, false);
        user.ClickLine("List", 1);
        ASSERT_THAT(Highlighted(), ElementsAre("Point.2"));
        EXPECT_EQ(dynamic_cast<VEKPathElement&>(*(*editor->GetHSO())[0])[0], holder.Get());

        // Back in the first context a newly built path would no longer start with the holder, so
        // it would not match the one in the set.
        editor->SetUIActiveObject(&before, false);
        takeOff(*list);
        EXPECT_THAT(Highlighted(), Not(Contains("Point.2")));
        list->RequestDelayedDestruction();
        // The next case expects Point.2 alone in the set, so nothing may be left over.
        editor->GetHSO()->Empty();
    }
}

TEST_F(SelectorList, AViewOnlyListKeepsItsButtonFrameOnlyForOldRecords)
{
    EXPECT_EQ(Filled(0, List::ViewOnly)->FindWidget("frame1"), nullptr);
    VEKRecord::GetMain()->SetMode(VEKRecord::Replay);
    EXPECT_NE(Filled(0, List::ViewOnly)->FindWidget("frame1"), nullptr);
}

TEST_F(SelectorList, TheButtonsOfEachTypeStandInTheirFrameBesideTheList)
{
    // Shared by the types with buttons: the frame has its own horizontal tabulation, and on the
    // vertical ones it stands together with the list.
    const Texts besideTheList{"h1/1: FraList", "h2/4: FraList", "h3/5: frame1", "v1/1: FraList frame1",
                              "v2/4: FraList frame1"};
    const struct
    {
        List::VEKKFLSelectorType type;
        Texts list;
        Texts buttons;
    } cases[] = {
        {List::AddRemoveReplace,
         besideTheList,
         {"h3/5: ButAddAfter ButAddBefore", "h4/5: ButRem ButRep", "v1/1: ButAddAfter ButRem",
          "v2/4: ButAddAfter ButRem", "v3/1: ButAddBefore ButRep", "v4/4: ButAddBefore ButRep"}},
        {List::RemoveReplace,
         besideTheList,
         {"h4/5: ButRem ButRep", "v1/1: ButRem", "v2/4: ButRem", "v3/1: ButRep", "v4/4: ButRep"}},
        {List::RemoveOnly, besideTheList, {"h4/5: ButRem", "v1/1: ButRem", "v2/4: ButRem"}},
        {List::ViewOnly, {"h1/1: FraList", "h2/4: FraList", "v1/1: FraList", "v2/4: FraList"}, {}},
        {List::RemoveReplaceInvert,
         besideTheList,
         {"h4/5: ButRem ButRep", "h5/5: ButInvert", "v1/1: ButRem ButInvert", "v2/4: ButRem", "v3/1: ButRep",
          "v4/4: ButRep ButInvert"}},
    };
    for (const auto& [type, list, buttons] : cases) {
        SCOPED_TRACE(type);
        const List* widget = Filled(0, type);
        EXPECT_EQ(Lines(*widget), list);
        // Only the view-only type expects no buttons, so a frame missing from any other type fails
        // in the else branch.
        if (const auto* frame = VEKQuery<VEKDlgContainer>(widget->FindWidget("frame1")))
            EXPECT_EQ(Lines(*frame), buttons);
        else
            EXPECT_THAT(buttons, IsEmpty());
    }
}

TEST_F(SelectorList, TheListFillsThePanelThatHoldsIt)
{
    // The panel holds FraGene and that holds the list; both levels are expected to have the same
    // four attachments, so the list takes the whole panel.
    const auto* holder = new VEKKFLUISelectorListPanel(panel, List::RemoveOnly, {});
    EXPECT_EQ(Lines(*holder), (Texts{"h0/1: FraGene", "h1/4: FraGene", "v0/1: FraGene", "v1/4: FraGene"}));
    EXPECT_EQ(Lines(*VEKQuery<VEKDlgContainer>(holder->FindWidget("FraGene"))),
              (Texts{"h0/1: SList", "h1/4: SList", "v0/1: SList", "v1/4: SList"}));
}
