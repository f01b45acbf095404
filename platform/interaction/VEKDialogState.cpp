/*
 * Keeps the agents of one state and carries their valuations through a reaction. The command calls
 * BeginReaction before it tries transitions and EndReaction afterwards; in between, _isReacting
 * marks the agents whose news is being used. Notifications are offered to the agents in order
 * until one uses them up.
 */
#include <interaction/VEKDialogState.h>

#include <interaction/VEKStateCommand.h>

VEKDialogState::VEKDialogState(VEKStateCommand& command, VEKString name) : _command(command), _name(std::move(name)) {}

void VEKDialogState::AddDialogAgent(VEKDialogAgent* agent)
{
    if (!agent || _agents.Contains(VEKShare(agent)))
        return;
    agent->SetFather(&_command);
    _agents.Append(VEKShare(agent));
}

void VEKDialogState::SetEnterAction(VEKDiaAction* action)
{
    _enterAction = VEKShare(action);
}

VEKDialogTransition* VEKDialogState::GetNextTransition()
{
    while (_transitionCursor < _command._transitions.size())
        if (VEKDialogTransition* transition = _command._transitions[_transitionCursor++].Get();
            transition->Leaves(this))
            return transition;
    return nullptr;
}

bool VEKDialogState::HasNews() const
{
    return std::ranges::any_of(_agents, [](const auto& agent) { return agent->_hasNews; });
}

bool VEKDialogState::Examine(VEKCommand* sender, VEKNotification* notification)
{
    // By position: an agent that takes the notification may make the command add others.
    for (int position = 1; position <= _agents.Size(); ++position)
        if (GetDialogAgent(position)->Examine(sender, notification))
            return true;
    return false;
}

void VEKDialogState::BeginReaction()
{
    // Clearing _hasNews here lets a valuation that comes during the reaction set it again and be
    // handled in a later one.
    for (const auto& agent : _agents)
        agent->_isReacting = std::exchange(agent->_hasNews, false);
}

void VEKDialogState::EndReaction()
{
    // An agent with VEKAgentRepeats that was valued again during the reaction has fresh news and
    // stays valued.
    for (const auto& agent : _agents)
        if (std::exchange(agent->_isReacting, false) && !agent->_hasNews && (agent->GetBehavior() & VEKAgentRepeats))
            agent->SetValuationState(VEKDialogAgent::NotValuated);
}

void VEKDialogState::StopWaiting()
{
    for (const auto& agent : _agents)
        agent->StopWaiting();
}
