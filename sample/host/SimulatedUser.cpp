/*
 * Plays a user: it finds widgets by name, acts on them or on the current viewer, and reads back
 * what they show. Actions on widgets run through one helper, which closes an open menu and raises
 * the right window within a transaction. A right click leaves its menu in a field of the object,
 * where a following choice takes it up. Aims carry a pixel or a path into the viewer. Lookups try
 * the shown panels in order of reach and then the main window.
 */
#include <host/SimulatedUser.h>

#include <commands/VEKApplication.h>
#include <commands/VEKCommandSelector.h>
#include <commands/VEKTransaction.h>
#include <model/VEKIBuildPath.h>
#include <shell/VEKApplicationFrame.h>
#include <shell/VEKCommandHeader.h>
#include <shell/VEKFrmEditor.h>
#include <shell/VEKFrmLayout.h>
#include <shell/VEKFrmWindow.h>
#include <widgets/VEKDlgCheckButton.h>
#include <widgets/VEKDlgContextualMenu.h>
#include <widgets/VEKDlgDialog.h>
#include <widgets/VEKDlgDocument.h>
#include <widgets/VEKDlgEditor.h>
#include <widgets/VEKDlgMultiList.h>
#include <widgets/VEKDlgPushButton.h>
#include <widgets/VEKDlgSelectorList.h>
#include <widgets/VEKDlgSeparatorItem.h>
#include <widgets/VEKDlgSpinner.h>
#include <widgets/VEKGraphViewer.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

namespace {

template <class... Kinds>
bool IsOneOf(VEKDialog& widget)
{
    return (dynamic_cast<Kinds*>(&widget) || ...);
}

// A widget whose destruction has been requested still hangs in the tree, but counts as gone.
bool IsShown(const VEKDialog& widget)
{
    return widget.GetVisibility() == VEKDlgShow && !widget.IsDestructionRequested();
}

/// The widget itself, or the first that suits among those shown in it.
VEKDialog* FirstThatSuits(VEKDialog& widget, bool (*suits)(VEKDialog&))
{
    if (suits(widget))
        return &widget;
    for (int number = 0; number < widget.GetChildCount(); ++number) {
        VEKDialog& child = *widget.GetChildFromChildNumber(number);
        // Windows among the children are passed over with all they hold, so a search stays within
        // the window it began in. The widget it starts from is not tested for being shown.
        if (IsShown(child) && !IsOneOf<VEKDlgWindow>(child))
            if (VEKDialog* found = FirstThatSuits(child, suits))
                return found;
    }
    return nullptr;
}

void GatherPanels(VEKDialog& widget, std::vector<VEKDlgDialog*>& panels)
{
    if (auto* panel = dynamic_cast<VEKDlgDialog*>(&widget); panel && IsShown(*panel))
        panels.push_back(panel);
    // Goes on below a hidden panel too, so a shown panel inside it is still found.
    for (int number = 0; number < widget.GetChildCount(); ++number)
        GatherPanels(*widget.GetChildFromChildNumber(number), panels);
}

std::string Join(const SimulatedUser::Texts& texts, const char* separator)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += &text == &texts.front() ? text : separator + text;
    return joined;
}

std::string LineOf(const VEKDlgList& list, int line)
{
    if (const auto* simple = dynamic_cast<const VEKDlgSelectorList*>(&list))
        return simple->GetLine(line).Str();
    // The cast to a reference throws for a list that is of neither kind.
    const auto& table = dynamic_cast<const VEKDlgMultiList&>(list);
    // Takes the greater count, so that neither a visible column without a title nor a title beyond
    // the visible columns is lost: 2 visible columns and 3 titles give 3 cells.
    const int columns = std::max(table.GetVisibleColumnCount(), static_cast<int>(table.GetColumnTitles().size()));
    SimulatedUser::Texts cells;
    for (int column = 0; column < columns; ++column)
        cells.push_back(table.GetColumnItem(column, line).Str());
    return Join(cells, " | ");
}

/// Touching the panel of a command brings up a window of its editor: commands work in whichever editor is current.
void RaiseWindowOf(const VEKDialog& widget)
{
    const VEKCommand* owner = &widget;
    // Climbs to the nearest command that has a selector; that selector identifies the editor to
    // look for.
    while (owner && !owner->GetCommandSelector())
        owner = owner->GetFather();
    VEKFrmLayout* layout = VEKFrmLayout::GetCurrentLayout();
    if (!owner || !layout || owner->GetCommandSelector() == &VEKCommandSelector::GetCurrent())
        return;
    for (VEKFrmWindow* window : layout->GetWindows())
        if (window->GetEditor() && window->GetEditor()->GetCommandSelector() == owner->GetCommandSelector())
            return layout->SetCurrentWindow(window);
}

void PointAtPixel(VEKViewer& viewer, VEKViewer::Action action, const VEKPixel& pixel, int modifier)
{
    switch (action) {
    case VEKViewer::Action::Hover: return viewer.Hover(pixel, modifier);
    case VEKViewer::Action::Click: return viewer.Click(pixel, modifier);
    case VEKViewer::Action::DoubleClick: return viewer.DoubleClick(pixel, modifier);
    case VEKViewer::Action::RightClick: return viewer.RightClick(pixel, modifier);
    }
}

} // namespace

SimulatedUser::Aim::Aim(VEKBaseUnknown* object)
{
    const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    const VEKPathElement context = editor ? editor->GetUIActiveObject() : VEKPathElement();
    // A path gives a path of the aim's own. Other objects build one in the context of the active
    // object if they can, and else stand alone in it. Null leaves the path empty.
    if (const auto* path = VEKQuery<VEKPathElement>(object))
        _path = VEKMake<VEKPathElement>(*path);
    else if (const VEKIBuildPath_var builder = object)
        _path = builder->ExtractPathElement(&context);
    else if (object)
        _path = VEKMake<VEKPathElement>(object);
}

// The pixel is worked out here, in the viewer that is current now, so make the aim after the last
// change of view. Without a viewer it stays empty.
SimulatedUser::Aim::Aim(const VEKMathPointf& point)
{
    if (const VEKViewer* viewer = VEKFrmLayout::FindCurrentViewer())
        _pixel = viewer->ToPixel(point);
}

// Answers false without a target, and otherwise what the action answers. The transaction spans the
// closing of the menu, the raising of the window and the action itself.
template <class Target, class Action>
bool SimulatedUser::Act(Target* target, Action action)
{
    if (!target)
        return false;
    const VEKTransaction transaction;
    CloseMenu();
    // Headers and viewers are no widgets and skip this. A widget out of reach gets the action too,
    // but does not bring its window forward.
    if constexpr (std::derived_from<Target, VEKDialog>)
        if (target->IsReachable())
            RaiseWindowOf(*target);
    return std::invoke(action, *target);
}

bool SimulatedUser::Start(const VEKString& headerId)
{
    return Act(VEKCommandHeader::GetHeaderFromList(headerId), [](VEKCommandHeader& header) {
        // Read before the click, which may change it. The click is sent in either case; the answer
        // tells whether the command could be started.
        const bool available = header.IsAvailable();
        header.OnClick();
        return available;
    });
}

bool SimulatedUser::Click(Name widget)
{
    VEKDialog* found = FindInside(widget, &IsOneOf<VEKDlgList, VEKDlgPushButton, VEKDlgToggleButton>);
    if (auto* button = dynamic_cast<VEKDlgPushButton*>(found))
        return Act(button, &VEKDlgPushButton::Click);
    if (auto* button = dynamic_cast<VEKDlgToggleButton*>(found))
        return Act(button, &VEKDlgToggleButton::Click);
    return ClickLine(widget, 0);
}

bool SimulatedUser::DoubleClick(Name widget)
{
    if (auto* button = dynamic_cast<VEKDlgCheckButton*>(FindInside(widget, &IsOneOf<VEKDlgList, VEKDlgCheckButton>)))
        return Act(button, &VEKDlgCheckButton::DoubleClick);
    return DoubleClickLine(widget, 0);
}

bool SimulatedUser::ClickLine(Name list, int line)
{
    return Act(Find<VEKDlgList>(list), [line](VEKDlgList& found) { return found.ClickLine(line); });
}

bool SimulatedUser::ToggleLine(Name list, int line)
{
    return Act(Find<VEKDlgList>(list), [line](VEKDlgList& found) { return found.ToggleLine(line); });
}

bool SimulatedUser::DoubleClickLine(Name list, int line)
{
    return Act(Find<VEKDlgList>(list), [line](VEKDlgList& found) { return found.DoubleClickLine(line); });
}

bool SimulatedUser::Type(Name editor, const VEKUnicodeString& text)
{
    return Act(Find<VEKDlgEditor>(editor), [&text](VEKDlgEditor& found) { return found.Type(text); });
}

bool SimulatedUser::Type(Name editorOrSpinner, double value)
{
    // A spinner takes the number itself, an editor its text. Whichever comes first inside the
    // named widget decides.
    if (auto* spinner =
            dynamic_cast<VEKDlgSpinner*>(FindInside(editorOrSpinner, &IsOneOf<VEKDlgEditor, VEKDlgSpinner>)))
        return Act(spinner, [value](VEKDlgSpinner& found) { return found.Type(value); });
    // Holds the shortest text that reads back as the same number, at most 24 characters: 2.0 is
    // typed as 2, and 0.1 as 0.1.
    char text[32];
    return Type(editorOrSpinner, std::string(text, std::to_chars(std::begin(text), std::end(text), value).ptr));
}

bool SimulatedUser::RightClick(Name widget, int line, int column)
{
    return Act(Find(widget), [&](VEKDialog& found) {
        // A table opens the menu of a cell, another list that of a line, and other widgets their
        // own. The old menu has been closed by then, so the field can take the new one.
        auto* list = Find<VEKDlgList>(widget);
        if (auto* table = dynamic_cast<VEKDlgMultiList*>(list))
            _menu = table->RightClickCell(line, column);
        else
            _menu = list ? list->RightClickLine(line) : found.RightClick();
        return _menu != nullptr;
    });
}

bool SimulatedUser::Choose(const VEKUnicodeString& entry)
{
    const VEKTransaction transaction;
    const bool chosen = _menu && _menu->Choose(entry);
    // The menu goes even when the entry was not found, so another try needs a new right click.
    CloseMenu();
    return chosen;
}

void SimulatedUser::CloseMenu()
{
    const VEKTransaction transaction;
    // The field is cleared before the menu closes, so a call that comes back here meanwhile finds
    // nothing to close. A menu already hidden or on its way out is just forgotten.
    if (VEKDlgContextualMenu* menu = std::exchange(_menu, nullptr); menu && IsShown(*menu))
        menu->Close();
}

bool SimulatedUser::ChooseFromMenu(Name widget, const VEKUnicodeString& entry, int line)
{
    return RightClick(widget, line) && Choose(entry);
}

bool SimulatedUser::PressOK(Name panel)
{
    return Act(FindPanel(panel), &VEKDlgDialog::PressOK);
}

bool SimulatedUser::PressCancel(Name panel)
{
    return Act(FindPanel(panel), &VEKDlgDialog::PressCancel);
}

bool SimulatedUser::PressClose(Name panel)
{
    return Act(FindPanel(panel), &VEKDlgDialog::PressClose);
}

bool SimulatedUser::PressWindowClose(Name panel)
{
    return Act(FindPanel(panel), &VEKDlgDialog::PressWindowClose);
}

bool SimulatedUser::Point(VEKViewer::Action action, const Aim& aim, int modifier)
{
    CloseMenu();
    // Held weakly, because the action may do away with the viewer; it is tested again before its
    // menu is fetched.
    const VEKWeak viewer = VEKFrmLayout::FindCurrentViewer();
    if (!viewer)
        return false;
    // A pixel takes precedence over a path. The answer true means that there was a viewer, not
    // that the action met something.
    if (aim._pixel)
        PointAtPixel(*viewer, action, *aim._pixel, modifier);
    else
        viewer->SelectPath(aim._path.Get(), action, modifier);
    if (viewer && action == VEKViewer::Action::RightClick)
        _menu = viewer->GetContextualMenu();
    return true;
}

bool SimulatedUser::Drag(const Aim& from, const Aim& to, int steps)
{
    CloseMenu();
    VEKViewer* viewer = VEKFrmLayout::FindCurrentViewer();
    // Both ends need a pixel, so an aim made from an object, which carries a path, is refused.
    if (!viewer || !from._pixel || !to._pixel)
        return false;
    const VEKPixel start = *from._pixel;
    const VEKPixel end = *to._pixel;
    viewer->Press(start);
    for (int step = 1; step <= steps; ++step) {
        // Going from 10 to 50 in 4 steps passes 20, 30, 40 and 50. The last share is exactly 1, so
        // the drag ends on the target. With no steps the button is just pressed and released.
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        viewer->Drag({std::lerp(start.x, end.x, share), std::lerp(start.y, end.y, share)});
    }
    viewer->ReleaseButton();
    return true;
}

bool SimulatedUser::Navigate(VEKViewer::Gesture gesture, const std::vector<VEKPixel>& stroke)
{
    return Act(VEKFrmLayout::FindCurrentViewer(), [&](VEKViewer& viewer) {
        viewer.Navigate(gesture, stroke);
        return true;
    });
}

void SimulatedUser::Wait(int milliseconds)
{
    VEKApplication::MainApplication()->AdvanceClock(milliseconds);
}

void SimulatedUser::SwitchTo(VEKFrmWindow* window)
{
    CloseMenu();
    if (VEKFrmLayout* layout = VEKFrmLayout::GetCurrentLayout())
        layout->SetCurrentWindow(window);
}

void SimulatedUser::CloseWindow(VEKFrmWindow* window)
{
    CloseMenu();
    // A null window stands for the current one.
    if (VEKFrmLayout* layout = VEKFrmLayout::GetCurrentLayout())
        layout->CloseWindow(window ? window : layout->GetCurrentWindow());
}

std::vector<VEKDlgDialog*> SimulatedUser::Panels() const
{
    std::vector<VEKDlgDialog*> panels;
    if (VEKDialog* mainWindow = VEKApplicationFrame::FindMainWindow())
        GatherPanels(*mainWindow, panels);
    // Puts the panels found last in the tree first; the stable sort below keeps that order among
    // panels of equal rank.
    std::ranges::reverse(panels);

    const VEKCommand* active = VEKCommandSelector::GetCurrent().GetActiveCommand();
    std::ranges::stable_sort(panels, std::greater(), [active](const VEKDlgDialog* panel) {
        // Reach counts before ownership: a reachable panel of another command precedes an
        // unreachable one of the active command.
        return std::pair(panel->IsReachable(), active && panel->GetFather() == active);
    });
    return panels;
}

SimulatedUser::Texts SimulatedUser::PanelNames() const
{
    Texts names;
    for (const VEKDlgDialog* panel : Panels())
        names.push_back(panel->GetName().Str());
    return names;
}

VEKDlgDialog* SimulatedUser::FindPanel(Name name) const
{
    // An empty name takes the first panel in that order, and of several panels with one name the
    // foremost is found.
    for (VEKDlgDialog* panel : Panels())
        if (name.empty() || panel->GetName().Str() == name)
            return panel;
    return nullptr;
}

VEKDialog* SimulatedUser::Find(Name widget) const
{
    // Panels go first, so a name used both in a panel and in the main window means the one in the
    // panel.
    for (const VEKDlgDialog* panel : Panels())
        if (VEKDialog* found = panel->FindWidget(widget))
            return found;
    const VEKDialog* mainWindow = VEKApplicationFrame::FindMainWindow();
    return mainWindow ? mainWindow->FindWidget(widget) : nullptr;
}

VEKDialog* SimulatedUser::FindInside(Name widget, bool (*suits)(VEKDialog&)) const
{
    VEKDialog* found = Find(widget);
    return found ? FirstThatSuits(*found, suits) : nullptr;
}

std::string SimulatedUser::TextOf(Name widget) const
{
    // A list gives its lines, an editor or a spinner its text, and a widget holding none of these
    // its title. An unknown name gives a message, so it cannot be taken for an empty text.
    VEKDialog* field = FindInside(widget, &IsOneOf<VEKDlgList, VEKDlgEditor, VEKDlgSpinner>);
    if (const auto* editor = dynamic_cast<VEKDlgEditor*>(field))
        return editor->GetText().Str();
    if (const auto* spinner = dynamic_cast<VEKDlgSpinner*>(field))
        return spinner->GetText().Str();
    if (field)
        return Join(LinesOf(widget), "\n");
    const VEKDialog* found = Find(widget);
    return found ? found->GetTitle().Str() : "(no widget " + std::string(widget) + ")";
}

SimulatedUser::Texts SimulatedUser::LinesOf(Name list) const
{
    Texts lines;
    // No list and an empty list both give no lines.
    if (const auto* found = Find<VEKDlgList>(list))
        for (int line = 0; line < found->GetLineCount(); ++line)
            lines.push_back(LineOf(*found, line));
    return lines;
}

bool SimulatedUser::IsChecked(Name button) const
{
    const auto* found = Find<VEKDlgToggleButton>(button);
    return found && found->IsChecked();
}

bool SimulatedUser::CanUse(Name widget) const
{
    const VEKDialog* found = Find(widget);
    return found && found->IsReachable();
}

SimulatedUser::Texts SimulatedUser::MenuEntries() const
{
    Texts titles;
    if (_menu)
        for (VEKDlgMenuItem* entry : _menu->GetEntries())
            titles.push_back(IsOneOf<VEKDlgSeparatorItem>(*entry) ? "-" : entry->GetTitle().Str());
    return titles;
}

SimulatedUser::Texts SimulatedUser::MenuOf(Name widget, int line, int column)
{
    RightClick(widget, line, column);
    // The titles are copied before the menu closes.
    Texts titles = MenuEntries();
    CloseMenu();
    return titles;
}

SimulatedUser::Texts SimulatedUser::StackLines() const
{
    VEKDlgDialog* panel = FindPanel("CommandStackPanel");
    const auto* view = panel ? VEKQuery<VEKGraphView>(FirstThatSuits(*panel, &IsOneOf<VEKGraphView>)) : nullptr;
    Texts lines;
    // Without the panel, or with a view that has no viewer, the answer is empty.
    if (view && view->GetViewer())
        for (const VEKGraphViewer::Row& row : view->GetViewer()->GetShownRows())
            lines.push_back(row.look.text.Str());
    return lines;
}
