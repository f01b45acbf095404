#include <host/PanelText.h>

#include <widgets/VEKDlgEditor.h>
#include <widgets/VEKDlgLabel.h>
#include <widgets/VEKDlgMenu.h>
#include <widgets/VEKDlgPushButton.h>
#include <widgets/VEKDlgSelectorList.h>
#include <widgets/VEKDlgSpinner.h>
#include <widgets/VEKDlgToggleButton.h>
#include <widgets/VEKDlgWindow.h>

#include <algorithm>
#include <sstream>

namespace {

/// A line of a list, marked when it is selected.
std::string DescribeLine(const VEKDlgSelectorList& list, int line)
{
    const std::string text = line < list.GetLineCount() ? list.GetLine(line).Str() : "";
    return list.IsSelected(line) ? "[> " + text + " <]" : "[" + text + "]";
}

/// Row and column: on a horizontal tabulation line, else in the grid.
std::pair<int, int> PlaceOf(const VEKDialog* widget)
{
    if (const auto* container = VEKQuery<VEKDlgContainer>(widget->GetParent()))
        for (const auto& [line, tabulation] : container->GetHorizontalTabulations())
            if (const auto found = std::ranges::find(tabulation.widgets, widget); found != tabulation.widgets.end())
                return {line, static_cast<int>(found - tabulation.widgets.begin())};
    return {widget->GetGridConstraints().row, widget->GetGridConstraints().column};
}

std::vector<VEKDialog*> InReadingOrder(const VEKDialog& parent)
{
    std::vector<VEKDialog*> children;
    for (int number = 0; number < parent.GetChildCount(); ++number)
        children.push_back(parent.GetChildFromChildNumber(number));
    std::ranges::stable_sort(children, {}, PlaceOf);
    return children;
}

class Describer
{
public:
    void AddChildrenOf(const VEKDialog& parent)
    {
        for (VEKDialog* child : InReadingOrder(parent))
            if (IsOnShow(*child))
                Add(*child);
    }

    std::string Text() const { return _text.str(); }

private:
    static bool IsOnShow(const VEKDialog& widget)
    {
        return widget.GetVisibility() == VEKDlgShow && !widget.IsDestructionRequested() &&
               !VEKQuery<VEKDlgWindow>(&widget) && !VEKQuery<VEKDlgMenu>(&widget);
    }

    /// A label or a choice begins a row, and the fields that follow join it.
    void Add(VEKDialog& widget)
    {
        const std::string title = widget.GetTitle().Str();
        if (const auto* toggle = VEKQuery<VEKDlgToggleButton>(&widget))
            NewRow() << (toggle->GetState() == VEKDlgChecked ? "(x) " : "( ) ") << title;
        else if (const auto* list = VEKQuery<VEKDlgSelectorList>(&widget))
            AddList(*list);
        else if (const auto* spinner = VEKQuery<VEKDlgSpinner>(&widget))
            SameRow() << '[' << spinner->GetValue() << ']';
        else if (const auto* editor = VEKQuery<VEKDlgEditor>(&widget))
            SameRow() << '[' << editor->GetText() << ']';
        else if (!title.empty() && VEKQuery<VEKDlgPushButton>(&widget))
            SameRow() << '<' << title << '>';
        else if (!title.empty())
            (widget.GetName() == "Unit" ? SameRow() : NewRow()) << title;
        AddChildrenOf(widget);
    }

    /// A list of one line reads as a field. A longer one shows each line on a row of its own, so that the user sees
    /// which are selected, and what follows it begins a row.
    void AddList(const VEKDlgSelectorList& list)
    {
        if (list.GetLineCount() <= 1) {
            SameRow() << DescribeLine(list, 0);
            return;
        }
        for (int line = 0; line < list.GetLineCount(); ++line)
            NewRow() << DescribeLine(list, line);
        _rowEnded = true;
    }

    std::ostream& NewRow()
    {
        _rowEnded = false;
        return _text << "\n  ";
    }
    std::ostream& SameRow() { return _text.view().empty() || _rowEnded ? NewRow() : _text << ' '; }

    std::ostringstream _text;
    bool _rowEnded = false;
};

} // namespace

std::string DescribePanel(VEKDialog& panel)
{
    Describer describer;
    describer.AddChildrenOf(panel);
    return panel.GetTitle().Str() + (panel.IsReachable() ? "" : " (waiting)") + describer.Text();
}
