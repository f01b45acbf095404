/*
 * Keeps the chain of commands in order: ends take effect at once, while starts and resumptions
 * wait for a deferred step. A new command is first listed as a newcomer; the deferred step
 * suspends the running top, pushes the newcomers and activates the last of them. Ending a command
 * pops it, after those above it, and defers another such step, which begins or resumes whatever is
 * then on top.
 */
#include <commands/VEKCommandSelector.h>

#include <commands/VEKStateActivateNotification.h>
#include <commands/VEKTransaction.h>
#include <foundation/VEKError.h>
#include <foundation/VEKScopeExit.h>

#include <algorithm>

namespace {

VEKCommandSelector applicationSelector;
VEKWeak<VEKCommandSelector> currentSelector;

} // namespace

VEKCommandSelector& VEKCommandSelector::GetCurrent()
{
    // The pointer is weak, so the application's selector also takes over when the current one is
    // destroyed without a ResetCurrent.
    return currentSelector ? *currentSelector : applicationSelector;
}

void VEKCommandSelector::MakeCurrent()
{
    currentSelector = this;
}

void VEKCommandSelector::ResetCurrent()
{
    currentSelector = nullptr;
}

VEKCommand* VEKCommandSelector::GetActiveCommand() const
{
    return !_chain.empty() && _chain.back().status == Status::Active ? _chain.back().command.Get() : nullptr;
}

std::vector<VEKCommand*> VEKCommandSelector::GetCommands() const
{
    std::vector<VEKCommand*> commands;
    for (const Link& link : _chain)
        commands.push_back(link.command.Get());
    return commands;
}

VEKCommandSelector::Link* VEKCommandSelector::Find(const VEKCommand& command)
{
    const auto found = std::ranges::find(_chain, &command, [](const Link& link) { return link.command.Get(); });
    return found == _chain.end() ? nullptr : &*found;
}

void VEKCommandSelector::Enrol(VEKCommand& command)
{
    // The chain ends before the newcomer's own constructor runs: what that makes is not rolled back with the chain.
    if (command.GetStartMode() == VEKCommandModeExclusive) {
        EndAll();
        _undoEngine.Clear();
    }
    // Listed after EndAll, which would otherwise destroy the newcomer itself. The start is
    // deferred because the object is still under construction, and a virtual call now would not
    // reach the derived class.
    _newcomers.emplace_back(&command);
    SettleLater();
}

void VEKCommandSelector::EndAll()
{
    // Cancel may create further commands, so both lists are checked again until they are empty.
    while (!_chain.empty() || !_newcomers.empty()) {
        for (VEKCommand* newcomer : std::exchange(_newcomers, {}))
            if (newcomer)
                newcomer->RequestDelayedDestruction();
        if (!_chain.empty())
            EndTop(Ending::Aborted);
    }
}

void VEKCommandSelector::End(VEKCommand& command, Ending ending)
{
    if (std::erase(_newcomers, &command) != 0)
        command.RequestDelayedDestruction();
    // In a chain A, B, C, finishing A aborts C, then B, and then ends A as finished.
    while (const Link* link = Find(command))
        EndTop(link == &_chain.back() ? ending : Ending::Aborted);
}

void VEKCommandSelector::EndTop(Ending ending)
{
    // Popped before the stages run, so that an end requested from within Cancel finds no link and
    // does not come back here; `link` keeps the command alive until the scope exit has run.
    const Link link = std::move(_chain.back());
    _chain.pop_back();
    VEKCommand& command = *link.command;
    const VEKScopeExit dismiss([&] {
        command.RequestDelayedDestruction();
        SettleLater();
    });
    // A command that never had its turn has nothing to undo.
    if (link.status == Status::Waiting)
        return;
    if (ending == Ending::Aborted)
        command.EnterStage(VEKCommand::Stage::AboutToAbort);
    command.EnterStage(VEKCommand::Stage::AboutToEnd);
    command.Cancel(nullptr, nullptr);
    command.EnterStage(VEKCommand::Stage::Ended);
}

void VEKCommandSelector::SettleLater()
{
    VEKTransaction::Defer([selector = VEKWeak(this)] {
        if (const VEKRef held = VEKShare(selector.Get())) {
            held->PushNewcomers();
            held->ActivateTop();
        }
    });
}

void VEKCommandSelector::PushNewcomers()
{
    std::erase(_newcomers, nullptr);
    if (_newcomers.empty())
        return;
    if (const VEKRef running = VEKShare(GetActiveCommand())) {
        _chain.back().status = Status::Suspended;
        running->EnterStage(VEKCommand::Stage::AboutToSuspend);
        running->Desactivate(nullptr, nullptr);
    }
    // If B and C are made in one action while A runs, A is suspended, B waits and C starts; B
    // begins when C ends.
    for (VEKCommand* newcomer : std::exchange(_newcomers, {}))
        if (newcomer)
            _chain.push_back({VEKShare(newcomer), Status::Waiting});
}

void VEKCommandSelector::ActivateTop()
{
    if (_chain.empty() || _chain.back().status == Status::Active)
        return;
    const VEKRef command = _chain.back().command;
    try {
        Activate(*command, _chain.back().status == Status::Waiting);
    } catch (const VEKError&) {
        // Left on top, half started, it would take no input and the command under it would never resume.
        End(*command, Ending::Aborted);
        throw;
    }
}

void VEKCommandSelector::Activate(VEKCommand& command, bool isFirst)
{
    command.EnterStage(isFirst ? VEKCommand::Stage::AboutToStart : VEKCommand::Stage::AboutToResume);

    // The stage just entered may have ended the command, so the link is looked up afresh.
    Link* link = Find(command);
    if (!link)
        return;
    link->status = Status::Active;
    VEKStateActivateNotification activation(isFirst ? VEKStateActivateNotification::Begin
                                                    : VEKStateActivateNotification::Resume);
    if (command.Activate(nullptr, &activation) == VEKStatusChangeRCAborted)
        End(command, Ending::Aborted);
    else if (Find(command))
        command.EnterStage(VEKCommand::Stage::Activated);
}
