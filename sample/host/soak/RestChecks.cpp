#include "RestChecks.h"

#include <commands/VEKApplication.h>
#include <commands/VEKCommandSelector.h>
#include <host/SimulatedUser.h>
#include <model/VEKSpecObject.h>
#include <scene/VEKISO.h>
#include <shell/VEKFrmEditor.h>
#include <shell/VEKFrmLayout.h>
#include <shell/VEKFrmWindow.h>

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

VEKISpecObject_var PartOf(const VEKFrmEditor& editor)
{
    return editor.GetUIActiveObject().GetLeaf();
}

std::vector<std::string> CommandPanels(const SimulatedUser& user)
{
    std::vector<std::string> names = user.PanelNames();
    std::erase_if(names, [](const std::string& name) { return std::ranges::count(hostPanels, name) > 0; });
    return names;
}

} // namespace

bool RestChecks::AnyCommandRuns()
{
    return std::ranges::any_of(OpenEditors(), [](const VEKFrmEditor* editor) { return !ChainOf(*editor).empty(); });
}

void RestChecks::Before(bool isCancel)
{
    _busy = AnyCommandRuns();
    _isCancel = isCancel;
    std::erase_if(_chains, [open = OpenEditors()](const auto& entry) { return !open.contains(entry.first); });
    for (const VEKFrmEditor* editor : OpenEditors()) {
        Chain& chain = _chains[editor];
        chain.lengthBefore = static_cast<int>(ChainOf(*editor).size());
        if (chain.lengthBefore == 0)
            chain = {.partAtStart = PartPicture(PartOf(*editor))};
    }
}

void RestChecks::FollowChains()
{
    for (auto& [editor, chain] : _chains) {
        if (!OpenEditors().contains(editor))
            continue;
        const std::vector<VEKCommand*> commands = ChainOf(*editor);
        if (commands.empty())
            continue;
        _deepestChain = std::max(_deepestChain, static_cast<int>(commands.size()));
        if (chain.lengthBefore == 0 && !chain.first)
            chain.first = commands.front();
        else if (chain.first.Get() != commands.front())
            chain.knowsPart = false;
    }
}

std::optional<std::string> RestChecks::After(const SimulatedUser& user)
{
    if (_isCancel)
        if (auto broken = CheckCancelledPart())
            return broken;
    FollowChains();
    if (!_busy || AnyCommandRuns())
        return std::nullopt;
    ++_restsChecked;
    return CheckRest(user);
}

std::optional<std::string> RestChecks::CheckRest(const SimulatedUser& user) const
{
    if (const std::vector<std::string> panels = CommandPanels(user); !panels.empty())
        return "a panel is still open: " + panels.front();
    if (!user.StackLines().empty())
        return "the stack still shows " + std::to_string(user.StackLines().size()) + " lines";
    if (const int timeOuts = VEKApplication::MainApplication()->CountTimeOuts(); timeOuts > 0)
        return std::to_string(timeOuts) + " time-outs are still waiting";
    for (const VEKFrmEditor* editor : OpenEditors()) {
        if (const VEKISO* iso = editor->GetISO(); iso && iso->GetSize() > 0)
            return std::to_string(iso->GetSize()) + " objects are left in the interactive set";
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
    const auto chain = _chains.find(editor);
    if (!editor || chain == _chains.end() || chain->second.lengthBefore != 1 || !chain->second.knowsPart ||
        !ChainOf(*editor).empty())
        return std::nullopt;
    ++_cancelsChecked;
    const PartPicture now(PartOf(*editor));
    if (now == chain->second.partAtStart)
        return std::nullopt;
    return "the cancelled command changed its part; before:\n" + chain->second.partAtStart.Describe() + "  after:\n" +
           now.Describe();
}
