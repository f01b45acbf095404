#pragma once

#include "PartPicture.h"

#include <commands/VEKCommand.h>

#include <map>
#include <optional>
#include <string>

class SimulatedUser;
class VEKFrmEditor;

/// What must hold whenever every command has ended: no stack, label, time-out or panel is left, no feature points
/// to a removed one, and a command that the user cancelled left its part as it found it.
///
/// It is told of each action before and after; the first broken rule is answered as a text.
class RestChecks
{
public:
    /// Before an action: remembers each part whose editor runs nothing, and the length of each chain.
    void Before(bool isCancel);
    /// After it: the rule that does not hold, if any.
    std::optional<std::string> After(const SimulatedUser& user);

    /// Whether any editor runs a command.
    static bool AnyCommandRuns();

    long RestsChecked() const { return _restsChecked; }
    /// How many cancelled commands had their part compared with what it was before them.
    long CancelsChecked() const { return _cancelsChecked; }
    /// The most commands seen in one chain.
    int DeepestChain() const { return _deepestChain; }

private:
    /// What is known of one editor's chain of commands.
    struct Chain
    {
        /// The part as it was when the chain began.
        PartPicture partAtStart;
        /// The command that began the chain; when another takes its place within one action, the part that it found
        /// was never seen, and `partAtStart` no longer counts.
        VEKWeak<VEKCommand> first;
        bool knowsPart = true;
        int lengthBefore = 0;
    };

    void FollowChains();
    std::optional<std::string> CheckRest(const SimulatedUser& user) const;
    std::optional<std::string> CheckCancelledPart();

    std::map<const VEKFrmEditor*, Chain> _chains;
    bool _busy = false;
    bool _isCancel = false;
    long _restsChecked = 0;
    long _cancelsChecked = 0;
    int _deepestChain = 0;
};
