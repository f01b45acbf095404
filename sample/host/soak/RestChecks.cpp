#include "RestChecks.h"

#include <commands/VEKApplication.h>
#include <commands/VEKCommandSelector.h>
#include <host/SimulatedUser.h>
#include <interaction/VEKStateCommand.h>
#include <model/VEKSpecObject.h>
#include <scene/VEKCSO.h>
#include <scene/VEKHSO.h>
#include <scene/VEKISO.h>
#include <shape/VEKZEBUIPanelStateCmd.h>
#include <shell/VEKFrmEditor.h>
#include <shell/VEKFrmLayout.h>
#include <shell/VEKFrmWindow.h>
#include <widgets/VEKDlgDialog.h>

#include <algorithm>
#include <set>

namespace {

/// Panels of the host's own, which stay open until the user closes them, whether or not a command runs.
constexpr std::string_view hostPanels[] = {"PropertiesPanel", "OtherSelectionsPanel"};

std::set<const VEKFrmEditor*> OpenEditors()
{
    std::set<const VEKFrmEditor*> editors;
    if (const VEKFrmLayout* layout = VEKFrmLayout::GetCurrentLayout())
        for (const VEKFrmWindow* window : layout->GetWindows())
            if (const VEKFrmEditor* editor = window->GetEditor())
                editors.insert(editor);
    return editors;
}

std::vector<VEKCommand*> ChainOf(const VEKFrmEditor& editor)
{
    const VEKCommandSelector* selector = editor.GetCommandSelector();
    return selector ? selector->GetCommands() : std::vector<VEKCommand*>();
}

/// The commands that run in any open editor.
std::set<const VEKCommand*> RunningCommands()
{
    std::set<const VEKCommand*> running;
    for (const VEKFrmEditor* editor : OpenEditors())
        for (const VEKCommand* command : ChainOf(*editor))
            running.insert(command);
    return running;
}

VEKISpecObject_var PartOf(const VEKFrmEditor& editor)
{
    return editor.GetUIActiveObject().GetLeaf();
}

/// The features that the commands work on.
VEKListValVEKISpecObject_var FeaturesOf(const std::vector<VEKCommand*>& commands)
{
    VEKListValVEKISpecObject_var features;
    for (VEKCommand* command : commands)
        if (auto* panelCommand = dynamic_cast<VEKZEBUIPanelStateCmd*>(command))
            if (const VEKISpecObject_var feature = panelCommand->GiveMyFeature())
                features.Append(feature);
    return features;
}

std::vector<VEKDlgDialog*> CommandPanels(const SimulatedUser& user)
{
    std::vector<VEKDlgDialog*> panels = user.Panels();
    std::erase_if(panels,
                  [](const VEKDlgDialog* panel) { return std::ranges::count(hostPanels, panel->GetName().Str()) > 0; });
    return panels;
}

/// A panel left open by a command that no longer runs.
const VEKDlgDialog* FindOrphanPanel(const SimulatedUser& user)
{
    const std::set<const VEKCommand*> running = RunningCommands();
    for (const VEKDlgDialog* panel : CommandPanels(user))
        if (const auto* owner = dynamic_cast<const VEKStateCommand*>(panel->GetFather());
            owner && !running.contains(owner))
            return panel;
    return nullptr;
}

bool IsPrefixOf(const std::vector<const VEKCommand*>& shorter, const std::vector<VEKCommand*>& longer)
{
    return shorter.size() <= longer.size() && std::equal(shorter.begin(), shorter.end(), longer.begin());
}

std::string NameOf(const VEKBaseUnknown* element)
{
    const auto* path = VEKQuery<VEKPathElement>(element);
    const VEKISpecObject_var leaf = path ? path->GetLeaf() : nullptr;
    return leaf ? leaf->GetName().Str() : std::string("something");
}

} // namespace

bool RestChecks::AnyCommandRuns()
{
    return std::ranges::any_of(OpenEditors(), [](const VEKFrmEditor* editor) { return !ChainOf(*editor).empty(); });
}

void RestChecks::Before(Action action)
{
    _busy = AnyCommandRuns();
    _action = action;
    const std::set<const VEKFrmEditor*> open = OpenEditors();
    std::erase_if(_chains, [&open](const auto& entry) { return !open.contains(entry.first); });
    const VEKFrmEditor* current = VEKFrmEditor::GetCurrentEditor();
    for (const VEKFrmEditor* editor : open) {
        Chain& chain = _chains[editor];
        chain.before.clear();
        for (VEKCommand* command : ChainOf(*editor))
            chain.before.push_back({VEKWeak(command), command});
        chain.interactiveSetBefore = editor->GetISO() ? editor->GetISO()->GetSize() : 0;
        chain.partBefore.reset();
        if (action == Action::MayStart && editor == current)
            chain.partBefore = PartPicture(PartOf(*editor), FeaturesOf(ChainOf(*editor)));
    }
}

std::optional<std::string> RestChecks::After(const SimulatedUser& user)
{
    const std::set<const VEKFrmEditor*> open = OpenEditors();
    for (const auto& [editor, chain] : _chains)
        if (!open.contains(editor) && chain.before.size() >= 2)
            if (auto broken = CheckClosedChain(user, editor, chain))
                return broken;
    if (_action == Action::Cancel)
        if (auto broken = CheckCancelledPart())
            return broken;
    FollowChains();
    if (!_busy || AnyCommandRuns())
        return std::nullopt;
    ++_restsChecked;
    return CheckRest(user);
}

void RestChecks::FollowChains()
{
    for (auto& [editor, chain] : _chains) {
        if (!OpenEditors().contains(editor))
            continue;
        const std::vector<VEKCommand*> commands = ChainOf(*editor);
        _deepestChain = std::max(_deepestChain, static_cast<int>(commands.size()));
        std::vector<const VEKCommand*> before;
        for (const Known& known : chain.before)
            before.push_back(known.id);
        // A command found the part that was seen only when it alone began, and nothing ended on the way.
        if (chain.partBefore && commands.size() == before.size() + 1 && IsPrefixOf(before, commands))
            chain.partAtStart[commands.back()] = *chain.partBefore;
        std::erase_if(chain.partAtStart,
                      [&commands](const auto& entry) { return std::ranges::count(commands, entry.first) == 0; });
    }
}

std::optional<std::string> RestChecks::CheckRest(const SimulatedUser& user) const
{
    if (const std::vector<VEKDlgDialog*> panels = CommandPanels(user); !panels.empty())
        return "a panel is still open: " + panels.front()->GetName().Str();
    if (!user.StackLines().empty())
        return "the stack still shows " + std::to_string(user.StackLines().size()) + " lines";
    if (const int timeOuts = VEKApplication::MainApplication()->CountTimeOuts(); timeOuts > 0)
        return std::to_string(timeOuts) + " time-outs are still waiting";
    for (const VEKFrmEditor* editor : OpenEditors()) {
        if (const VEKISO* iso = editor->GetISO(); iso && iso->GetSize() > 0)
            return std::to_string(iso->GetSize()) + " objects are left in the interactive set";
        // The editor highlights what it selects; anything else was highlighted by a command.
        if (const VEKHSO* highlighted = editor->GetHSO())
            for (const VEKRef<VEKBaseUnknown>& element : highlighted->GetElements())
                if (!editor->GetCSO() || !editor->GetCSO()->IsMember(element.Get()))
                    return NameOf(element.Get()) + " is still highlighted, but not selected";
        for (const VEKISpecObject_var& feature : PartPicture::FeaturesOf(PartOf(*editor)))
            for (const VEKISpecObject_var& input : VEKSpecObject::Of(feature)->GetInputs())
                if (input && input->IsRemoved())
                    return feature->GetName().Str() + " points to a removed feature";
    }
    return std::nullopt;
}

std::optional<std::string> RestChecks::CheckCancelledPart()
{
    // Pressing a command's button brings up a window of its editor first.
    const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    const auto found = _chains.find(editor);
    if (!editor || found == _chains.end() || found->second.before.empty())
        return std::nullopt;
    Chain& chain = found->second;
    const VEKCommand* cancelled = chain.before.back().id;
    std::vector<const VEKCommand*> below;
    for (const Known& known : chain.before)
        below.push_back(known.id);
    below.pop_back();
    // Only the top command ended, and those under it have their part back as they left it.
    const std::vector<VEKCommand*> now = ChainOf(*editor);
    const auto picture = chain.partAtStart.find(cancelled);
    if (now.size() != below.size() || !IsPrefixOf(below, now) || picture == chain.partAtStart.end())
        return std::nullopt;
    ++_cancelsChecked;
    const PartPicture part(PartOf(*editor), FeaturesOf(now));
    if (part == picture->second)
        return std::nullopt;
    return "the cancelled command changed its part, with " + std::to_string(below.size()) +
           " commands under it; before:\n" + picture->second.Describe() + "  after:\n" + part.Describe();
}

std::optional<std::string> RestChecks::CheckClosedChain(const SimulatedUser& user, const VEKFrmEditor* editor,
                                                        const Chain& chain)
{
    ++_closedChainsChecked;
    for (const Known& known : chain.before)
        if (known.command)
            return "a command of a window that was closed is still alive: " + known.command->GetName().Str();
    if (const VEKDlgDialog* panel = FindOrphanPanel(user))
        return "a window was closed, and the panel of one of its commands is still open: " + panel->GetName().Str();
    const std::size_t running = RunningCommands().size();
    if (const std::size_t lines = user.StackLines().size(); lines > running)
        return "a window was closed, and the stack shows " + std::to_string(lines) + " lines for " +
               std::to_string(running) + " commands";
    for (const auto& [other, before] : _chains)
        if (editor != other && OpenEditors().contains(other) && other->GetISO() &&
            other->GetISO()->GetSize() > before.interactiveSetBefore)
            return "a window was closed, and another one shows more than before";
    return std::nullopt;
}
