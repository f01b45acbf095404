/*
 * Exercises a table widget that keeps features, table texts and 3D labels for the same cells. One
 * test runs a long pseudo-random mix of insertions, overwrites and removals against a plain model
 * and compares all three after each step; the others are short scenarios for arguments outside the
 * table, labels, menus and copied requests. The tests edit through the list and read the dialog
 * table inside it directly.
 */
#include "InputWidgetFixture.h"

#include <quorlith/widgets/VEKKFLUIMultiList.h>
#include <quorlith/widgets/VEKKFLUIMultiListNotifications.h>
#include <widgets/VEKDlgMultiList.h>

#include <random>

using namespace testing;

namespace {

class MultiList : public InputWidgetFixture
{
protected:
    static constexpr int columns = 3;
    // What the model expects of one cell: no feature means a blank cell, and the flag is kept even
    // for the third column, which shows no label.
    struct Cell
    {
        Feature feature;
        bool labelled = false;
    };
    using Table = std::vector<std::array<Cell, columns>>;

    /// The first two columns bear the labels "A" and "B".
    void ExpectInStepWith(const Table& expected)
    {
        Texts labels;
        // A wrong line count ends only this helper, not the calling test, whose loop has to check
        // HasFailure() itself.
        ASSERT_EQ(table.GetLineCount(), std::ssize(expected));
        for (int line = 0; line < std::ssize(expected); ++line) {
            for (int column = 0; column < columns; ++column) {
                const auto& [feature, labelled] = expected[line][column];
                const std::string name = feature ? feature->GetName().Str() : "";
                // GetFeature counts lines and columns from 1, the table from 0 and with the column
                // first: the first line's third cell is GetFeature(1, 3) and GetColumnItem(2, 0).
                EXPECT_TRUE(list->GetFeature(line + 1, column + 1) == feature);
                EXPECT_EQ(table.GetColumnItem(column, line).Str(), name);
                if (labelled && column < 2)
                    labels.push_back("AB"[column] + std::to_string(line + 1) + "=" + name);
            }
        }
        EXPECT_EQ(Labels(), Sorted(labels));
    }

    VEKKFLUIMultiList* const list = new VEKKFLUIMultiList(panel, "Table", VEKDlgPlain, Items({"VEKKFLRemoveMenu"}));
    VEKDlgMultiList& table = *list->GiveMyDlgMultiList();
    const Features points = Points(3);
};

} // namespace

TEST_F(MultiList, CellsFeaturesAndLabelsStayInStep)
{
    list->Set3DLabelText("A", 0);
    list->Set3DLabelText("B", 1);
    // A fixed seed and a plain modulo give the same sequence with every standard library, which
    // the library distributions do not promise.
    std::mt19937 random(11);
    const auto below = [&](std::size_t bound) { return static_cast<int>(random() % bound); };

    Table expected;
    for (int step = 0; step < 300 && !HasFailure(); ++step) {
        const int line = below(expected.size() + 2);
        if (below(5) == 0) {
            const int lines[] = {line, below(expected.size() + 1), line};
            list->ClearLine(lines, 3);
            // The set drops the repeated line, and going from the highest down keeps the remaining
            // positions valid: {1, 3, 1} erases 3, then 1.
            for (const int cleared : std::set<int, std::greater<>>(lines, lines + 3))
                if (cleared < std::ssize(expected))
                    expected.erase(expected.begin() + cleared);
        } else {
            const int column = below(columns);
            const Feature feature = below(6) == 0 ? nullptr : points[below(3) + 1];
            const bool inserting = below(3) == 0;
            const bool withLabels = below(4) != 0;
            EXPECT_EQ(list->SetColumnFeature(column, feature, line, inserting ? VEKDlgInsertLine : VEKDlgOverwriteLine,
                                             withLabels),
                      line);

            expected.resize(std::max<std::size_t>(expected.size(), line + 1));
            // Insertion pushes lines down only when the target cell is taken; a blank cell is
            // filled in place, even if other columns of that line hold features.
            if (inserting && expected[line][column].feature)
                expected.emplace(expected.begin() + line);
            Cell& cell = expected[line][column];
            // A label exists when asked for with a feature; when not asked for, an earlier label
            // survives only if the cell already held that same feature. A null feature has none.
            cell = {feature, feature && (withLabels || (cell.labelled && cell.feature == feature))};
        }
        SCOPED_TRACE(step);
        ExpectInStepWith(expected);
    }
    list->ClearLine();
    ExpectInStepWith({});
    for (int column = 1; column <= columns; ++column)
        EXPECT_FALSE(list->GetFeature(1, column));
    list->SetColumnFeature(0, points[1], 0, VEKDlgInsertLine, VEKFalse);
    ExpectInStepWith({{{{points[1]}}}});
}

TEST_F(MultiList, WhatLiesOutsideTheTableIsLeftAlone)
{
    const VEKKFLUIMultiList::FeatureVector two = {points[1].Get(), points[2].Get()};
    // The calls for several features answer 1 to a negative line or column, the call for one
    // answers 0 to line -1, and the table stays empty.
    EXPECT_EQ(list->SetColumnFeatures(0, &two, -1), 1);
    EXPECT_EQ(list->SetColumnFeatures(-1, &points, 0), 1);
    EXPECT_EQ(list->SetColumnFeature(0, points[1], -1), 0);
    ExpectInStepWith({});

    list->SetColumnFeatures(2, &two, 0);
    const int first = 0;
    list->ClearLine(&first, 0);
    list->ClearLine(-1);
    EXPECT_FALSE(list->GetFeature(0, 3) || list->GetFeature(1, 0) || list->GetFeature(3, 3) || list->GetFeature(1, 4));
    ExpectInStepWith({{{{}, {}, {points[1]}}}, {{{}, {}, {points[2]}}}});
}

TEST_F(MultiList, LabelsHideByColumnSelectTheirLineAndEndWithTheList)
{
    list->Set3DLabelText("A", 0);
    list->Set3DLabelText("B", 1);
    list->SetColumnFeatures(0, &points, 0);
    list->Set3DLabel(1, Edge(), 7);
    list->HideColumnLabel(0);
    EXPECT_THAT(DrawnTexts(), ElementsAre("B8"));
    list->HideAll3DLabel();
    EXPECT_THAT(DrawnTexts(), IsEmpty());

    list->Set3DLabelText("C", 0);
    list->Refresh3DLabel();
    list->ShowAll3DLabel();
    ASSERT_TRUE(PickLabel("C3"));
    EXPECT_THAT(table.GetSelect(), ElementsAre(2));
    EXPECT_EQ(table.GetFirstLine(), 2);
    EXPECT_THAT(Heard(), ElementsAre("Activate", "ListSelect"));
    table.ClearSelect();
    ASSERT_TRUE(PickLabel("C3", true));
    EXPECT_THAT(table.GetSelect(), ElementsAre(2));
    EXPECT_THAT(Heard(), ElementsAre("Context", "ListSelect"));
    user.CloseMenu();

    // The labels are texts: none of them is a feedback container that could ask for a removal.
    int line = 0;
    // Starting from 0 shows that a failed search still writes -1 to both.
    int column = 0;
    EXPECT_EQ(list->FindKFLUIRepLineAndColumn(list, line, column), E_FAIL);
    EXPECT_EQ(std::pair(line, column), std::pair(-1, -1));
    EXPECT_EQ(list->Get3DIndicatorRep(0, 2), nullptr);
    list->SetOnlyEditMode(1);
    list->ReceivedRepRemoveNotification(list, list->GetRepRemoveNotification(), nullptr);
    list->ReceivedRepReplaceNotification(list, list->GetRepReplaceNotification(), nullptr);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(DrawnTexts(), ElementsAre("B8", "C1", "C2", "C3"));

    EndPanel();
    EXPECT_THAT(Labels(), IsEmpty());
}

TEST_F(MultiList, AColumnsItemsJoinTheMenuOnlyOverThatColumn)
{
    list->SetColumnFeatures(0, &points, 0);
    list->SetColumnFeatures(1, &points, 0);
    list->SetColumnContextualMenu(1, Items({"VEKKFLReplaceMenu"}));
    list->SetVisuContextualMenuOff();
    const Texts ownEntries = user.MenuOf("Table", 0, 0);
    EXPECT_THAT(ownEntries, AllOf(Contains("Remove"), Not(Contains("Replace")), Not(Contains("Center Graph"))));
    EXPECT_THAT(user.MenuOf("Table", 0, 1), IsSupersetOf({"Remove", "Replace"}));
    EXPECT_THAT(user.MenuOf("Table", 0, -1), ElementsAre("Remove Unused Features"));

    list->AddExternalColumnContextualMenu({0}, "Mine", "I_Point", list->GetRepRemoveNotification());
    EXPECT_EQ(user.MenuOf("Table", 0, 0), ownEntries);
    list->RemoveExternalColumnContextualMenu("Mine");
    EXPECT_EQ(user.MenuOf("Table", 0, 0), ownEntries);
}

TEST_F(MultiList, TheMenuIsForTheSelectedCellsOfItsColumnAndRemovesItsLine)
{
    list->SetColumnFeatures(0, &points, 0);
    list->SetColumnFeature(1, points[3], 0);
    list->SetColumnFeature(1, points[1], 2);
    Features features;
    table.SelectAll();
    user.MenuOf("Table", 0, 1);
    list->GetFeatureContextualActivation(features);
    EXPECT_THAT(NamesOf(features), ElementsAre("Point.3", "Point.1"));

    user.ClickLine("Table", 0);
    Heard();
    ASSERT_TRUE(user.ChooseFromMenu("Table", "Remove", 1));
    EXPECT_THAT(Heard(), ElementsAre("CtxMenuActivation", "SelectorActivate", "SelectorRemove"));
    EXPECT_THAT(user.LinesOf("Table"), ElementsAre(StartsWith("Point.1"), StartsWith("Point.3")));
}

TEST_F(MultiList, ACopyOfACellRequestKeepsItsCellAndItsFeatures)
{
    auto& request = dynamic_cast<VEKKFLUIMultiListRepReplaceNotification&>(*list->GetRepReplaceNotification());
    std::pair<int, int> cell;
    request.GetSendingLineColumn(cell.first, cell.second);
    EXPECT_THAT(cell, Pair(-1, -1));

    request.SetSendingLineColumn(2, 1);
    request.AppendSpecToReplace(nullptr);
    request.AppendSpecToReplace(points[1]);
    const auto copy = VEKMake<VEKKFLUIMultiListRepReplaceNotification>(request);
    // Emptied after the copy is made, so the copy must hold a list of its own; the null appended
    // above is not in it.
    request.EmptyListSpecToReplace();
    copy->GetSendingLineColumn(cell.first, cell.second);
    EXPECT_THAT(cell, Pair(2, 1));
    EXPECT_THAT(NamesOf(copy->GetListOfSpecToReplace()), ElementsAre("Point.1"));
}
