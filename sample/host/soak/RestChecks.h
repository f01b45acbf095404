#pragma once

#include "PartPicture.h"

#include <commands/VEKCommand.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class SimulatedUser;
class VEKFrmEditor;

/// What must hold whenever every command has ended: no stack, label, time-out or panel is left, no highlight that a
/// command made, no feature points to a removed one, nor one of a command that resumed to a sub-element of one removed
/// while that command ran. A command that the user cancelled, alone or on top of others, left its part as it found it.
/// A window closed under a chain of commands took every trace of them along. When a stacked command ends and the one
/// under it resumes, nothing is highlighted that the ended one added, but for what it made and what the resumed one
/// works on or selects in a list of its panel, and nothing removed is.
///
/// It is told of each action before and after; the first broken rule is answered as a text.
class RestChecks
{
public:
    /// A feature of a command that resumed since the last rest, with the inputs that led nowhere already when that
    /// command started, and those that did when it ended.
    struct Resumed
    {
        const VEKCommand* command = nullptr;
        std::set<std::string> goneAtStart;
        std::optional<std::set<std::string>> goneAtEnd;
    };
    /// What the action is, as far as these rules care.
    enum class Action
    {
        /// May make a command, and changes no feature before: the part it finds is the one seen before.
        MayStart,
        Cancel,
        CloseWindow,
        Other,
    };

    /// Before an action: remembers each editor's chain of commands and, when the action may start one, the part.
    void Before(Action action);
    /// After it: the rule that does not hold, if any.
    std::optional<std::string> After(const SimulatedUser& user);

    /// Whether any editor runs a command.
    static bool AnyCommandRuns();

    long RestsChecked() const { return _restsChecked; }
    /// How many cancelled commands had their part compared with what it was before them.
    long CancelsChecked() const { return _cancelsChecked; }
    /// How many resumptions after a stacked command had their highlights checked.
    long ResumesChecked() const { return _resumesChecked; }
    /// How many windows were closed under a chain of at least two commands, and checked.
    long ClosedChainsChecked() const { return _closedChainsChecked; }
    /// The most commands seen in one chain.
    int DeepestChain() const { return _deepestChain; }

private:
    /// A command, and what it was known by while it lived.
    struct Known
    {
        VEKWeak<VEKCommand> command;
        const VEKCommand* id;
        std::string name;
    };

    /// What is known of one editor's chain of commands.
    struct Chain
    {
        std::vector<Known> before;
        /// The part as each command found it, when that is known: a command made in an action that ended or changed
        /// something else first found a part that nobody saw.
        std::map<const VEKCommand*, PartPicture> partAtStart;
        std::optional<PartPicture> partBefore;
        int interactiveSetBefore = 0;
        /// The highlighted set before the action, and as each command found it, as the paths' texts.
        std::set<std::string> highlightedBefore;
        std::map<const VEKCommand*, std::set<std::string>> highlightedAtStart;
        /// The names of the part's features, likewise: what a command made on the fly may hand to the one under it.
        std::set<std::string> featuresBefore;
        std::map<const VEKCommand*, std::set<std::string>> featuresAtStart;
        /// The inputs that led nowhere already when each command started, by name.
        std::map<const VEKCommand*, std::set<std::string>> goneAtStart;
    };

    void FollowChains();
    std::optional<std::string> CheckRest(const SimulatedUser& user);
    std::optional<std::string> CheckCancelledPart();
    std::optional<std::string> CheckResumed(const VEKFrmEditor& editor, const Chain& chain);
    /// Notes what the features of resumed commands that have since ended lead to.
    void NoteEndedResumes();
    /// The editor has closed, and is only compared with others.
    std::optional<std::string> CheckClosedChain(const SimulatedUser& user, const VEKFrmEditor* editor,
                                                const Chain& chain);

    std::map<const VEKFrmEditor*, Chain> _chains;
    /// The features of the commands that resumed since the last rest, known only by their addresses. A sub-element of
    /// a feature removed while such a command ran is theirs to forget. Once the command has ended, its feature is like
    /// any other: it keeps what a later removal left it.
    std::map<const void*, Resumed> _resumed;
    bool _busy = false;
    Action _action = Action::Other;
    long _restsChecked = 0;
    long _cancelsChecked = 0;
    long _resumesChecked = 0;
    long _closedChainsChecked = 0;
    int _deepestChain = 0;
};
