#include <shell/OtherSelectionsPanel.h>

#include <model/VEKIAlias.h>
#include <model/VEKISpecObject.h>
#include <scene/VEKViewer.h>
#include <shell/VEKFrmLayout.h>
#include <widgets/VEKDlgSelectorList.h>

#include <ranges>

OtherSelectionsPanel::OtherSelectionsPanel(const VEKPathElement& selection)
    : SelectionPanel("OtherSelectionsPanel", selection), _list(new VEKDlgSelectorList(this, "Candidates"))
{
    for (const VEKRef<VEKBaseUnknown>& element : std::views::reverse(selection))
        if (const VEKIAlias_var named = element) {
            _list->SetLine(named->GetAlias());
            _candidates.push_back(element.Get());
        }
    _list->SetSelect(0);
}

void OtherSelectionsPanel::Accept()
{
    const std::vector<int> lines = _list->GetSelect();
    VEKViewer* viewer = VEKFrmLayout::FindCurrentViewer();
    if (lines.empty() || !viewer)
        return;
    VEKPathElement chosen = GetSelection();
    chosen.CutBelow(_candidates[lines.front()]);
    // The feature may have left the tree while the panel was open.
    if (const VEKISpecObject_var feature = chosen.GetLeaf(); !feature || !feature->IsRemoved())
        viewer->SelectPath(&chosen);
}
