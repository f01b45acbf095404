#pragma once

#include <interaction/VEKStateCommand.h>
#include <scene/VEKSO.h>
#include <support/Session.h>

/// A command that waits on one agent for ever, and notes the classes of what else reaches it.
class WaitingCommand : public VEKStateCommand
{
public:
    explicit WaitingCommand(VEKDialogAgent* agent) : VEKStateCommand("Waiting"), _agent(VEKShare(agent)) {}

    void BuildGraph() override
    {
        VEKDialogState* state = GetInitialState();
        state->AddDialogAgent(_agent.Get());
        AddTransition(state, state, IsOutputSetCondition(_agent.Get()));
    }

    VEKNotifPropagationMode AnalyseNotification(VEKCommand* sender, VEKNotification* notification) override
    {
        if (sender == _agent.Get())
            fromAgent.push_back(notification->IsA());
        return VEKStateCommand::AnalyseNotification(sender, notification);
    }

    std::vector<std::string> fromAgent;

private:
    VEKRef<VEKDialogAgent> _agent;
};

/// The leaves of the paths in a set.
inline std::vector<VEKBaseUnknown_var> LeavesOf(const VEKSO* set)
{
    std::vector<VEKBaseUnknown_var> leaves;
    for (const VEKRef<VEKBaseUnknown>& element : set->GetElements())
        leaves.emplace_back(VEKQuery<VEKPathElement>(element.Get())->GetLeaf());
    return leaves;
}
