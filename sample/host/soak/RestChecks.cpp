/*
 * Around each action of a simulated user, checks that commands leave nothing behind when they end,
 * are cancelled, resume, or lose their window. Before notes for each open editor its chain of
 * commands, its highlights and its features; After compares that with what is there now and
 * answers the first broken rule as text, or nothing. After reads what the last Before noted, so
 * the two must be called in turn around one action. Notes that outlive an action, such as what a
 * command found when it started, stay in _chains and _resumed.
 */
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
#include <widgets/VEKDlgSelectorList.h>

#include <algorithm>
#include <set>

namespace {

/// Panels of the host's own, which stay open until the user closes them, whether or not a command runs.
constexpr std::string_view hostPanels[] = {"PropertiesPanel", "OtherSelectionsPanel"};

// A set, because several windows may show the same editor, which must count once. It is empty when
// there is no layout.
std::set<const VEKFrmEditor*> OpenEditors()
{
    std::set<const VEKFrmEditor*> editors;
    if (const VEKFrmLayout* layout = VEKFrmLayout::GetCurrentLayout())
        for (const VEKFrmWindow* window : layout->GetWindows())
            if (const VEKFrmEditor* editor = window->GetEditor())
                editors.insert(editor);
    return editors;
}

// The last command is the one on top, which the checks below reach with back(); those before it
// wait under it. An editor without a selector has an empty chain.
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
    // Commands of another class, and panel commands that have no feature, add nothing, so the list
    // can be shorter than the chain.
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
    // Only an exact match of the name spares a panel.
    std::erase_if(panels,
                  [](const VEKDlgDialog* panel) { return std::ranges::count(hostPanels, panel->GetName().Str()) > 0; });
    return panels;
}

/// A panel left open by a command that no longer runs.
const VEKDlgDialog* FindOrphanPanel(const SimulatedUser& user)
{
    // A panel counts only when its father is a state command, and that command is in no open
    // editor's chain; other panels are passed over.
    const std::set<const VEKCommand*> running = RunningCommands();
    for (const VEKDlgDialog* panel : CommandPanels(user))
        if (const auto* owner = dynamic_cast<const VEKStateCommand*>(panel->GetFather());
            owner && !running.contains(owner))
            return panel;
    return nullptr;
}

// Equal chains count as well, and an empty one begins any chain. The sizes are compared first
// because std::equal reads as many elements of the longer chain as the shorter one has.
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

/// "Part1/Geometrical Set.1/Curve.1(removed)/Vertex.1", or without the marks of removal.
std::string Describe(const VEKPathElement& path, bool marksRemoval = true)
{
    // The text without marks also serves as a key by which highlights are compared before and
    // after an action. A mark would make a path look new merely because a feature on it was
    // removed in between. Cells have no name here, so two cells under one feature give the same
    // text.
    std::string text;
    for (const VEKRef<VEKBaseUnknown>& object : path) {
        const VEKISpecObject_var feature = object;
        text += (text.empty() ? "" : "/") + (feature ? feature->GetName().Str() : std::string("(a cell)"));
        if (marksRemoval && feature && feature->IsRemoved())
            text += "(removed)";
    }
    return text;
}

// Looks at the whole path, not just its leaf: a vertex under a removed curve counts, even when the
// vertex itself is not removed. Cells turn into null and are passed over.
bool HoldsRemoved(const VEKPathElement& path)
{
    return std::ranges::any_of(path, [](const VEKISpecObject_var& feature) { return feature && feature->IsRemoved(); });
}

/// The leaf, or what holds it when it is a cell that was not made a feature.
VEKISpecObject_var LastFeatureOn(const VEKPathElement& path)
{
    // Goes from the leaf up towards the root, so "Part1/Curve.1/(a cell)" gives Curve.1. Null
    // means that nothing on the path is a feature.
    for (int position = path.GetSize() - 1; position >= 0; --position)
        if (const VEKISpecObject_var feature = path[position])
            return feature;
    return nullptr;
}

std::set<std::string> HighlightsOf(const VEKFrmEditor& editor)
{
    std::set<std::string> texts;
    if (const VEKHSO* highlighted = editor.GetHSO())
        for (const VEKRef<VEKBaseUnknown>& element : highlighted->GetElements())
            if (const auto* path = VEKQuery<VEKPathElement>(element.Get()))
                texts.insert(Describe(*path, false));
    return texts;
}

/// What the command's feature takes: its inputs, what they are made of, and the owners of its sub-elements. A field
/// may highlight any of them.
VEKListValVEKISpecObject_var TakenBy(VEKCommand* command)
{
    auto* panelCommand = dynamic_cast<VEKZEBUIPanelStateCmd*>(command);
    const VEKISpecObject_var feature = panelCommand ? panelCommand->GiveMyFeature() : nullptr;
    VEKListValVEKISpecObject_var taken;
    if (!feature)
        return taken;
    taken.Append(feature);
    // Goes two levels down and no further. If the feature takes Curve.1 and Curve.1 is built on
    // Point.1, both are in the list, but not what Point.1 is built on.
    for (const VEKISpecObject_var& input : VEKSpecObject::Of(feature)->GetInputs()) {
        if (!input)
            continue;
        taken.Append(input);
        for (const VEKISpecObject_var& further : VEKSpecObject::Of(input)->GetInputs())
            taken.Append(further);
    }
    return taken;
}

/// The texts of the selected lines of the lists on the command's panel. A command may highlight what its list
/// selects, as the one that resolves a result in pieces does with the features built on it.
std::set<std::string> SelectedLinesOf(VEKCommand* command)
{
    std::set<std::string> lines;
    auto* panelCommand = dynamic_cast<VEKZEBUIPanelStateCmd*>(command);
    std::vector<VEKDialog*> widgets{panelCommand ? panelCommand->GiveMyDialogPanel() : nullptr};
    // Walks the tree of widgets with a stack of its own. A command without a panel puts a single
    // null on it, which is skipped, so the answer is then empty.
    while (!widgets.empty()) {
        VEKDialog* widget = widgets.back();
        widgets.pop_back();
        if (!widget)
            continue;
        if (const auto* list = dynamic_cast<const VEKDlgSelectorList*>(widget))
            for (const int line : list->GetSelect())
                lines.insert(list->GetLine(line).Str());
        for (int number = 0; number < widget->GetChildCount(); ++number)
            widgets.push_back(widget->GetChildFromChildNumber(number));
    }
    return lines;
}

/// The names of the inputs of the command's feature that lead nowhere.
std::set<std::string> GoneInputsOf(VEKCommand* command)
{
    std::set<std::string> names;
    for (const VEKISpecObject_var& feature : FeaturesOf({command}))
        for (const VEKISpecObject_var& input : VEKSpecObject::Of(feature)->GetInputs())
            if (PartPicture::IsGone(input))
                names.insert(input->GetName().Str());
    return names;
}

/// Whether the input went while a command that resumed worked on the feature.
bool IsNewlyGone(const std::map<const void*, RestChecks::Resumed>& resumed, const VEKISpecObject_var& feature,
                 const VEKISpecObject_var& input)
{
    // Say the note has Vertex.1 in goneAtStart. Vertex.1 is then never new. If Vertex.2 is gone
    // too, it is new when goneAtEnd holds it, but not when goneAtEnd is an empty set, as it went
    // after the command had ended. Without a goneAtEnd the command's end was not noted yet, and
    // what is gone now counts as gone at its end.
    const auto found = resumed.find(VEKSpecObject::Of(feature));
    if (found == resumed.end())
        return false;
    const std::string name = input->GetName().Str();
    const std::optional<std::set<std::string>>& goneAtEnd = found->second.goneAtEnd;
    return !found->second.goneAtStart.contains(name) && (!goneAtEnd || goneAtEnd->contains(name));
}

} // namespace

bool RestChecks::AnyCommandRuns()
{
    return std::ranges::any_of(OpenEditors(), [](const VEKFrmEditor* editor) { return !ChainOf(*editor).empty(); });
}

void RestChecks::Before(Action action)
{
    // After looks for a rest only if something ran before the action; an action that starts from
    // rest and ends at rest is not checked as one.
    _busy = AnyCommandRuns();
    _action = action;
    const std::set<const VEKFrmEditor*> open = OpenEditors();
    // Editors that closed are dropped here and not in After, which still needs their chains to
    // check what the closing left. If they stayed, the same closing would be checked again after
    // every later action.
    std::erase_if(_chains, [&open](const auto& entry) { return !open.contains(entry.first); });
    const VEKFrmEditor* current = VEKFrmEditor::GetCurrentEditor();
    // This must come before the action, so that what the action removes is not held against a
    // command that had already ended.
    NoteEndedResumes();
    for (const VEKFrmEditor* editor : open) {
        Chain& chain = _chains[editor];
        chain.before.clear();
        // The weak reference tells later whether the command still lives. The plain pointer is
        // only compared, never followed, and the name is copied, because the command may be gone
        // when a message needs it.
        for (VEKCommand* command : ChainOf(*editor))
            chain.before.push_back({VEKWeak(command), command, command->GetName().Str()});
        chain.interactiveSetBefore = editor->GetISO() ? editor->GetISO()->GetSize() : 0;
        // Cleared each time, so that a picture from an earlier action cannot pass for the part as
        // this action found it.
        chain.partBefore.reset();
        chain.highlightedBefore = HighlightsOf(*editor);
        chain.featuresBefore.clear();
        for (const VEKISpecObject_var& feature : PartPicture::FeaturesOf(PartOf(*editor)))
            chain.featuresBefore.insert(feature->GetName().Str());
        if (action == Action::MayStart && editor == current)
            chain.partBefore = PartPicture(PartOf(*editor), FeaturesOf(ChainOf(*editor)));
    }
}

/// A command that resumed may end before the rest, as when a command that does not stack replaces it. What its
/// feature led to when it ended is what it answers for; what is removed later leaves that feature as it leaves any.
void RestChecks::NoteEndedResumes()
{
    const std::set<const VEKCommand*> running = RunningCommands();
    for (const VEKFrmEditor* editor : OpenEditors())
        for (const VEKISpecObject_var& feature : PartPicture::FeaturesOf(PartOf(*editor))) {
            const auto found = _resumed.find(VEKSpecObject::Of(feature));
            // Skips features that no resumed command worked on, those whose end is noted already,
            // and those whose command still runs. The first note therefore stands, whatever is
            // removed later.
            if (found == _resumed.end() || found->second.goneAtEnd || running.contains(found->second.command))
                continue;
            // The set is made even if nothing is gone: an empty one says that the command ended
            // with all its inputs in place, while no set says that its end was not noted.
            std::set<std::string>& gone = found->second.goneAtEnd.emplace();
            for (const VEKISpecObject_var& input : VEKSpecObject::Of(feature)->GetInputs())
                if (PartPicture::IsGone(input))
                    gone.insert(input->GetName().Str());
        }
}

std::optional<std::string> RestChecks::After(const SimulatedUser& user)
{
    const std::set<const VEKFrmEditor*> open = OpenEditors();
    // A closed editor's pointer serves only as a key here. Closing is checked only when at least
    // two commands were stacked in the editor.
    for (const auto& [editor, chain] : _chains)
        if (!open.contains(editor) && chain.before.size() >= 2)
            if (auto broken = CheckClosedChain(user, editor, chain))
                return broken;
    // The checks on cancelling and resuming must run before FollowChains, which erases the notes
    // on ended commands that they compare with.
    if (_action == Action::Cancel)
        if (auto broken = CheckCancelledPart())
            return broken;
    for (const auto& [editor, chain] : _chains)
        if (open.contains(editor))
            if (auto broken = CheckResumed(*editor, chain))
                return broken;
    FollowChains();
    // A rest is the moment when the last running command of all open editors has ended; only then
    // must everything be cleared away.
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
        // With A running before, a chain of A, B gives B the picture of the part. A, B, C gives
        // none, since C began after B had, and neither does C, B, since A ended on the way.
        for (const Known& known : chain.before)
            before.push_back(known.id);
        // A command found the part that was seen only when it alone began, and nothing ended on the way.
        if (chain.partBefore && commands.size() == before.size() + 1 && IsPrefixOf(before, commands))
            chain.partAtStart[commands.back()] = *chain.partBefore;
        // Several commands made in one action start after it, and found what was highlighted before it.
        for (VEKCommand* command : commands)
            if (std::ranges::count(before, command) == 0) {
                chain.highlightedAtStart.try_emplace(command, chain.highlightedBefore);
                chain.featuresAtStart.try_emplace(command, chain.featuresBefore);
                chain.goneAtStart.try_emplace(command, GoneInputsOf(command));
            }
        // The notes are keyed by address, and a later command may be given the address of one that
        // ended. Erasing them keeps it from inheriting the wrong start.
        const auto gone = [&commands](const auto& entry) { return std::ranges::count(commands, entry.first) == 0; };
        std::erase_if(chain.partAtStart, gone);
        std::erase_if(chain.highlightedAtStart, gone);
        std::erase_if(chain.featuresAtStart, gone);
        std::erase_if(chain.goneAtStart, gone);
    }
}

std::optional<std::string> RestChecks::CheckRest(const SimulatedUser& user)
{
    // Takes the notes and leaves _resumed empty, whichever check answers below, so the next rest
    // judges only commands that resumed after this one.
    const std::map<const void*, Resumed> resumed = std::exchange(_resumed, {});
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
        // An input that is itself removed always breaks the rule. One that is merely gone does so
        // only if it went while a resumed command worked on the feature.
        for (const VEKISpecObject_var& feature : PartPicture::FeaturesOf(PartOf(*editor)))
            for (const VEKISpecObject_var& input : VEKSpecObject::Of(feature)->GetInputs())
                if (input &&
                    (input->IsRemoved() || (PartPicture::IsGone(input) && IsNewlyGone(resumed, feature, input))))
                    return feature->GetName().Str() + " points to " + input->GetName().Str() +
                           (input->IsRemoved() ? ", which is removed" : ", a sub-element of a removed feature");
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
    // The cancelled command is the one that was on top before the action. With A, B before, the
    // chain must now be exactly A; if B is still there, or A ended too, there is nothing to
    // compare.
    const VEKCommand* cancelled = chain.before.back().id;
    std::vector<const VEKCommand*> below;
    for (const Known& known : chain.before)
        below.push_back(known.id);
    below.pop_back();
    // Only the top command ended, and those under it have their part back as they left it.
    const std::vector<VEKCommand*> now = ChainOf(*editor);
    // There is no picture for a command that began together with others in one action, or in an
    // editor that was not the current one.
    const auto picture = chain.partAtStart.find(cancelled);
    if (now.size() != below.size() || !IsPrefixOf(below, now) || picture == chain.partAtStart.end())
        return std::nullopt;
    ++_cancelsChecked;
    // The chain is now the one that ran when the first picture was taken, so both pictures are
    // given the features of the same commands and can be compared.
    const PartPicture part(PartOf(*editor), FeaturesOf(now));
    if (part.IsAsBefore(picture->second))
        return std::nullopt;
    return "the cancelled command changed its part, with " + std::to_string(below.size()) +
           " commands under it; before:\n" + picture->second.Describe() + "  after:\n" + part.Describe();
}

std::optional<std::string> RestChecks::CheckResumed(const VEKFrmEditor& editor, const Chain& chain)
{
    // The commands on top ended, and the one under them runs again.
    const std::vector<VEKCommand*> now = ChainOf(editor);
    std::vector<const VEKCommand*> below;
    for (const Known& known : chain.before)
        below.push_back(known.id);
    // The chain must have become shorter without any new command, and its top must be the active
    // one; otherwise nothing has resumed yet.
    if (now.empty() || now.size() >= below.size() || !std::equal(now.begin(), now.end(), below.begin()) ||
        editor.GetCommandSelector()->GetActiveCommand() != now.back())
        return std::nullopt;
    // This is the lowest of the commands that ended. If A, B, C became A, now.size() is 1 and
    // below[1] is B: what was highlighted when B started is what A had left, so A should show that
    // again.
    const VEKCommand* ended = below[now.size()];
    const auto found = chain.highlightedAtStart.find(ended);
    const VEKHSO* highlighted = editor.GetHSO();
    if (found == chain.highlightedAtStart.end() || !highlighted)
        return std::nullopt;
    ++_resumesChecked;
    // The first resume on a feature makes the note, and later ones leave it as it is. It starts
    // from what was gone when the resumed command itself began, so older losses are not held
    // against it.
    if (const auto gone = chain.goneAtStart.find(now.back()); gone != chain.goneAtStart.end())
        for (const VEKISpecObject_var& feature : FeaturesOf({now.back()}))
            _resumed.try_emplace(VEKSpecObject::Of(feature), Resumed{now.back(), gone->second, std::nullopt});
    const VEKListValVEKISpecObject_var taken = TakenBy(now.back());
    const std::set<std::string> selectedLines = SelectedLinesOf(now.back());
    const std::string what =
        "when " + chain.before[now.size()].name + " ended and " + now.back()->GetName().Str() + " resumed, ";
    for (const VEKRef<VEKBaseUnknown>& element : highlighted->GetElements()) {
        const auto* path = VEKQuery<VEKPathElement>(element.Get());
        if (!path)
            continue;
        // Tested before the exceptions below, because none of them excuses a highlight on
        // something removed.
        if (HoldsRemoved(*path))
            return what + "a removed feature is still highlighted: " + Describe(*path);
        // What the ended command made it may have handed to a field, which keeps it highlighted; and the editor
        // highlights what it selects.
        const VEKISpecObject_var left = LastFeatureOn(*path);
        // The lookup with at() cannot fail: FollowChains adds and erases these notes together with
        // highlightedAtStart, where the ended command was found above.
        const bool isMadeSince = left && !chain.featuresAtStart.at(ended).contains(left->GetName().Str());
        const bool isListed = left && selectedLines.contains(left->GetName().Str());
        // A highlight may stay for any one of five reasons: it was there when the ended command
        // started, the resumed command takes it, it was made since, a list on the panel selects
        // it, or the editor has it selected.
        if (!found->second.contains(Describe(*path, false)) && !taken.Contains(left) && !isMadeSince && !isListed &&
            !(editor.GetCSO() && editor.GetCSO()->IsMember(path))) {
            std::string inputs;
            for (const VEKISpecObject_var& input : taken)
                inputs += " " + input->GetName().Str();
            return what + Describe(*path) + (left ? " (" + left->GetType().Str() + ")" : std::string()) +
                   " is still highlighted, which the resumed command did not take; it works on" + inputs;
        }
    }
    return std::nullopt;
}

std::optional<std::string> RestChecks::CheckClosedChain(const SimulatedUser& user, const VEKFrmEditor* editor,
                                                        const Chain& chain)
{
    ++_closedChainsChecked;
    // Every command of the closed chain must be gone, not just the one that was on top.
    for (const Known& known : chain.before)
        if (known.command)
            return "a command of a window that was closed is still alive: " + known.command->GetName().Str();
    if (const VEKDlgDialog* panel = FindOrphanPanel(user))
        return "a window was closed, and the panel of one of its commands is still open: " + panel->GetName().Str();
    // Counts the commands of all editors still open. Two lines for three commands are accepted,
    // three lines for two are not.
    const std::size_t running = RunningCommands().size();
    if (const std::size_t lines = user.StackLines().size(); lines > running)
        return "a window was closed, and the stack shows " + std::to_string(lines) + " lines for " +
               std::to_string(running) + " commands";
    // The other editors may show fewer interactive objects than before the action, but not more.
    // Whether an editor is still open is asked before it is used, since _chains also holds editors
    // that have closed.
    for (const auto& [other, before] : _chains)
        if (editor != other && OpenEditors().contains(other) && other->GetISO() &&
            other->GetISO()->GetSize() > before.interactiveSetBefore)
            return "a window was closed, and another one shows more than before";
    return std::nullopt;
}
