#pragma once

#include <foundation/VEKList.h>
#include <interaction/VEKDialogAgent.h>

class VEKDialogState;
class VEKDialogTransition;
class VEKDiaAction;
class VEKStateCommand;

using VEKListPtrVEKDialogAgent = VEKList<VEKDialogAgent*>;
using VEKListPtrVEKDialogState = VEKList<VEKDialogState*>;

/// A node of a state command's graph, made and owned by that command. With agents it waits until one is valued;
/// without, it passes on at once.
class VEK_API VEKDialogState : public VEKBaseUnknown
{
    VEK_CLASS(VEKDialogState, VEKBaseUnknown);

    VEKDialogState(VEKStateCommand& command, VEKString name);

    const VEKString& GetName() const { return _name; }

    /// The state takes a reference of its own, and the command becomes the agent's father.
    void AddDialogAgent(VEKDialogAgent* agent);

    /// Positions count from 1.
    int GetDialogAgentSize() const { return _agents.Size(); }
    VEKDialogAgent* GetDialogAgent(int position) const { return _agents[position].Get(); }

    /// Runs each time the state is entered, also from itself.
    void SetEnterAction(VEKDiaAction* action);

    /// Walks the transitions that leave the state, in the order they were made; null after the last.
    void InitTransitionList() { _transitionCursor = 0; }
    VEKDialogTransition* GetNextTransition();

private:
    friend class VEKStateCommand;

    bool HasNews() const;
    bool Examine(VEKCommand* sender, VEKNotification* notification);
    void BeginReaction();
    void EndReaction();
    void StopWaiting();

    VEKStateCommand& _command;
    VEKString _name;
    VEKList<VEKRef<VEKDialogAgent>> _agents;
    VEKRef<VEKDiaAction> _enterAction;
    std::size_t _transitionCursor = 0;
};
