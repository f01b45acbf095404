/*
 * Drives a graph of states and transitions. Notifications go to the agents of the current state,
 * and an agent that is valued calls Run, which repeats Step until nothing more can happen or the
 * command is no longer active. Step enters the cancel state or the initial state, or follows the
 * transition that FireTransition took, which ends the command when it has no final state.
 * EnterStage opens and closes this loop through _isActive.
 */
#include <interaction/VEKStateCommand.h>

#include <commands/VEKCommandSelector.h>
#include <commands/VEKTransaction.h>
#include <foundation/VEKScopeExit.h>
#include <interaction/VEKAcquisitionAgent.h>
#include <scene/VEKVueNotification.h>

namespace {

bool AcquiresPicks(const VEKDialogState& state)
{
    for (int position = 1; position <= state.GetDialogAgentSize(); ++position)
        if (state.GetDialogAgent(position)->IsAKindOf(VEKAcquisitionAgent::MetaObject()))
            return true;
    return false;
}

} // namespace

VEKStateCommand::VEKStateCommand(const VEKString& name, VEKBehavior behavior, VEKCommandMode mode)
    : VEKDialogAgent(name, behavior, mode)
{}

VEKDialogState* VEKStateCommand::AddDialogState(const VEKString& name)
{
    return _states.emplace_back(VEKMake<VEKDialogState>(*this, name)).Get();
}

VEKDialogState* VEKStateCommand::GetInitialState(const VEKString& name)
{
    if (!_initialState)
        _initialState = AddDialogState(name);
    return _initialState;
}

VEKDialogState* VEKStateCommand::GetCancelState()
{
    if (!_cancelState) {
        _cancelState = AddDialogState("CancelState");
        // The transition has no condition and the state starts without agents, so it is tried as
        // soon as the state is entered, and ends the command once its action answers true.
        AddTransition(_cancelState, nullptr, Action(&VEKStateCommand::OnCancelled));
    }
    return _cancelState;
}

VEKDialogTransition* VEKStateCommand::AddTransition(VEKDialogState* initialState, VEKDialogState* finalState,
                                                    VEKStateCondition* condition, VEKDiaAction* action)
{
    // The new transition may already be possible from the current state, so the graph is run
    // again. The weak reference makes the callback do nothing when the command has gone by then.
    if (_isActive)
        VEKTransaction::Defer([command = VEKWeak(this)] {
            if (command)
                command->Run();
        });
    return _transitions.emplace_back(VEKMake<VEKDialogTransition>(initialState, finalState, condition, action)).Get();
}

VEKDialogState* VEKStateCommand::GetNextState()
{
    return _stateCursor < _states.size() ? _states[_stateCursor++].Get() : nullptr;
}

VEKDialogTransition* VEKStateCommand::GetNextTransition()
{
    return _transitionCursor < _transitions.size() ? _transitions[_transitionCursor++].Get() : nullptr;
}

VEKStateCondition* VEKStateCommand::IsOutputSetCondition(VEKDialogAgent* agent)
{
    // True only while the agent's state reacts to its valuation, so a later state does not fire on
    // the same one again.
    return Condition([agent = VEKWeak(agent)] { return agent && agent->_isReacting; });
}

VEKStateCondition* VEKStateCommand::AndCondition(VEKStateCondition* first, VEKStateCondition* second)
{
    return Condition(
        [first = VEKShare(first), second = VEKShare(second)] { return first->Holds() && second->Holds(); });
}

void VEKStateCommand::AddLocalUndo(VEKUndoRequest* request, int /*flags*/)
{
    if (VEKCommandSelector* selector = GetCommandSelector())
        selector->GetUndoEngine().AddUndo(request);
}

void VEKStateCommand::EnterStage(Stage stage)
{
    switch (stage) {
    case Stage::AboutToStart:
        AddLocalUndo(VEKMake<VEKFirstStateUndoRequest>().Get(), 0);
        BuildGraph();
        break;
    case Stage::Activated:
        _isActive = true;
        Run();
        break;
    case Stage::AboutToSuspend:
    case Stage::AboutToAbort:
    case Stage::AboutToEnd:
        _isActive = false;
        StopWaiting();
        break;
    // Suspending keeps _currentState, so the next activation continues there; after an end it
    // starts from the initial state.
    case Stage::Ended: _currentState = nullptr; break;
    case Stage::AboutToResume: break;
    }
}

VEKNotifPropagationMode VEKStateCommand::AnalyseNotification(VEKCommand* sender, VEKNotification* notification)
{
    if (notification->IsAKindOf(VEKNotifyCancel::MetaObject())) {
        // Kept as a flag because Run returns at once when it is already running or the command is
        // inactive; a later Step picks it up.
        _cancelRequested = true;
        Run();
        return VEKNotifDontTransmitToFather;
    }
    VEKDialogState* state = _isActive ? _currentState : nullptr;
    if (!state)
        return VEKNotifTransmitToFather;
    // A pick that the agents refuse must not fall through and become the editor's selection.
    const bool isUsedUp = state->Examine(sender, notification) ||
                          (notification->IsAKindOf(VEKVueNotification::MetaObject()) && AcquiresPicks(*state));
    return isUsedUp ? VEKNotifDontTransmitToFather : VEKNotifTransmitToFather;
}

void VEKStateCommand::Run()
{
    if (!_isActive || _isRunning)
        return;
    const VEKTransaction transaction;
    _isRunning = true;
    // Declared after the transaction and so destroyed before it: _isRunning is false again by the
    // time the transaction closes.
    const VEKScopeExit stop([this] { _isRunning = false; });
    while (_isActive && Step()) {
    }
}

/// Answers whether there may be more to do.
bool VEKStateCommand::Step()
{
    if (std::exchange(_cancelRequested, false)) {
        Enter(*GetCancelState());
    } else if (!_currentState) {
        Enter(*GetInitialState());
    } else if (const VEKDialogTransition* taken = FireTransition(*_currentState); !taken) {
        // News or a cancel may have come while conditions and actions ran, when a nested Run did
        // nothing. _isActive is tested first, since ending clears _currentState.
        return _isActive && (_cancelRequested || _currentState->HasNews());
    } else if (VEKDialogState* next = taken->GetFinalState()) {
        Enter(*next);
    } else {
        Finish();
    }
    return true;
}

/// Runs the first transition that may be taken; null when there is none, or when the command ended on the way.
VEKDialogTransition* VEKStateCommand::FireTransition(VEKDialogState& state)
{
    // Read before BeginReaction, which clears the news.
    const bool waits = state.GetDialogAgentSize() > 0 && !state.HasNews();
    state.BeginReaction();
    const VEKScopeExit endReaction([&state] { state.EndReaction(); });

    // By position: conditions and actions may add transitions.
    for (std::size_t i = 0; i < _transitions.size() && _isActive; ++i) {
        VEKDialogTransition* transition = _transitions[i].Get();
        const VEKStateCondition* condition = transition->GetCondition();
        // While the agents still wait, only a transition without condition to the cancel state is
        // tried.
        const bool cancels = !condition && _cancelState && transition->GetFinalState() == _cancelState;
        // The condition runs only for a transition that could be taken; it may itself end the
        // command, hence the second look at _isActive.
        if (!transition->Leaves(&state) || (waits && !cancels) || (condition && !condition->Holds()) || !_isActive)
            continue;
        if (const VEKDiaAction* action = transition->GetAction(); !action || action->Execute())
            return _isActive ? transition : nullptr;
    }
    return nullptr;
}

void VEKStateCommand::Enter(VEKDialogState& state)
{
    StopWaiting();
    _currentState = &state;
    // The reference keeps the action alive should it replace the state's enter action while it
    // runs.
    if (const VEKRef action = state._enterAction)
        action->Execute();
}

void VEKStateCommand::StopWaiting()
{
    if (_currentState)
        _currentState->StopWaiting();
}
