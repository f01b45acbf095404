/*
 * Times two input widgets on a real part: opening and closing a selector's contextual menu, and
 * filling, selecting and clearing a list of features. Each benchmark sets up its own Bench and
 * creates its features before the timed loop, so that the setup isn't measured.
 */
#include <commands/VEKTransaction.h>
#include <host/PartWindow.h>
#include <quorlith/widgets/VEKKFLUISelector.h>
#include <quorlith/widgets/VEKKFLUISelectorList.h>
#include <scene/VEKHSO.h>
#include <scene/VEKPathElement.h>
#include <shape/VEKIKFLProceduralView.h>
#include <shape/VEKShapeTypes.h>
#include <shell/VEKApplicationFrame.h>
#include <shell/VEKFrmDialog.h>
#include <shell/VEKFrmEditor.h>
#include <shell/VEKFrmWindow.h>
#include <widgets/VEKDlgContextualMenu.h>

#include <benchmark/benchmark.h>

namespace {

/// An application with an open part and an empty panel.
struct Bench
{
    VEKISpecObject_var NewFeature() const
    {
        const VEKISpecObject_var feature = part->GetFeatContainer()->CreateFeature(VEKShapeType::PointDatum);
        VEKIKFLProceduralView_var(feature)->InsertInProceduralView();
        return feature;
    }

    // Members are initialized in the order of their declaration, and this order matters: the
    // application frame comes before the window, and the part is taken from the editor of that
    // window.
    VEKRef<VEKApplicationFrame> frame = VEKMake<VEKApplicationFrame>();
    VEKFrmEditor* editor = OpenPartWindow()->GetEditor();
    VEKISpecObject_var part = editor->GetUIActiveObject().GetLeaf();
    VEKFrmDialog* panel = new VEKFrmDialog(nullptr, "Panel");
};

/// Opens the menu and closes it again, each as one action of the user. Answers how many entries it showed.
int OpenAndClose(VEKDlgContextualMenu& menu)
{
    menu.Open();
    // Counted while the menu is open. The transaction below lasts until the function returns, so
    // the closing happens inside it.
    const int entries = menu.GetChildCount();
    const VEKTransaction closing;
    menu.Close();
    return entries;
}

void OpenMenu(benchmark::State& state)
{
    constexpr int wantedEntries = 40;
    VEKGuiContextualMenuData items;
    // Each item is wrapped into a full name, so "Remove" becomes "VEKKFLRemoveMenu", and is added
    // to the set with the | operator.
    for (const char* item : {"FlagsExpandAll",
                             "FlagsCollapseAll",
                             "GoToProfileDef",
                             "Remove",
                             "Replace",
                             "DefaultSel",
                             "NoSelection",
                             "DefaultOrigin",
                             "DefaultExtremity",
                             "SwapExtremities",
                             "Check",
                             "Coordinates",
                             "Rotation",
                             "G0SelectionChain",
                             "G1SelectionChain",
                             "ComplG1SelectionChain",
                             "FraDirEditComponents",
                             "FraDirXAxis",
                             "FraDirYAxis",
                             "FraDirZAxis",
                             "FraDirLocalXAxis",
                             "FraDirLocalYAxis",
                             "FraDirLocalZAxis",
                             "FraDirCompassDir"})
        items = items | VEKGuiContextualMenuData(nullptr, ("VEKKFL" + std::string(item) + "Menu").c_str());

    const Bench bench;
    auto* field =
        new VEKKFLUISelector(bench.panel, "Field", VEKDlgFrameBorderless, 0, VEKKFLUISelector::NoSelection, items);
    field->SetFeature(bench.NewFeature());
    VEKDlgContextualMenu& menu = *field->FindWidget<VEKDlgContextualMenu>("CtxMenu");
    // Opens the menu to count its entries and adds one more until there are at least 40. The
    // feature is set before this, so the count is taken with the field filled.
    while (OpenAndClose(menu) < wantedEntries)
        field->AddExternalApplicationContextualItem("An entry of another application", "I_Point",
                                                    field->GetRemoveNotification());

    for ([[maybe_unused]] auto iteration : state)
        OpenAndClose(menu);
    // One more opening, after the timed loop, reports the number of entries without adding to the
    // measured time.
    state.counters["entries"] = OpenAndClose(menu);
}
BENCHMARK(OpenMenu)->Name("Menu/Open40");

void FillList(benchmark::State& state)
{
    const Bench bench;
    auto* list = new VEKKFLUISelectorList(bench.panel, "List");
    VEKListValVEKISpecObject_var features;
    while (features.Size() < state.range())
        features.Append(bench.NewFeature());

    for ([[maybe_unused]] auto iteration : state) {
        for (const VEKISpecObject_var& feature : features)
            list->AddFeature(feature);
        list->SetSelect(VEKKFLUISelectorList::AllLines);
        // Shows that the selection really reached the editor: with 1000 features the highlighted
        // set must hold exactly 1000. The check is part of the measured time.
        if (bench.editor->GetHSO()->GetSize() != features.Size())
            state.SkipWithError("The selection is not highlighted.");
        // Empties the list so that the next iteration again starts from nothing and adds the same
        // features.
        list->ClearList();
    }
}
BENCHMARK(FillList)->Name("List/Fill")->Arg(1000)->Arg(10000);

} // namespace
