#pragma once

#include <foundation/VEKList.h>

#include <functional>

class VEKDialogState;

/// What a transition does. When it answers false the transition is not taken, and the next one is tried.
class VEK_API VEKDiaAction : public VEKBaseUnknown
{
    VEK_CLASS(VEKDiaAction, VEKBaseUnknown);

    explicit VEKDiaAction(std::function<bool()> action) : _action(std::move(action)) {}

    bool Execute() const { return _action(); }

private:
    std::function<bool()> _action;
};

/// When a transition may be taken.
class VEK_API VEKStateCondition : public VEKBaseUnknown
{
    VEK_CLASS(VEKStateCondition, VEKBaseUnknown);

    explicit VEKStateCondition(std::function<bool()> test) : _test(std::move(test)) {}

    bool Holds() const { return _test(); }

private:
    std::function<bool()> _test;
};

/// An edge of a state command's graph, made and owned by that command. Without a final state it ends the command.
/// It may be edited at any time: its final state is read after its action has returned.
class VEK_API VEKDialogTransition : public VEKBaseUnknown
{
    VEK_CLASS(VEKDialogTransition, VEKBaseUnknown);

    VEKDialogTransition(VEKDialogState* initialState, VEKDialogState* finalState, VEKStateCondition* condition,
                        VEKDiaAction* action)
        : _finalState(finalState), _condition(VEKShare(condition)), _action(VEKShare(action))
    {
        AddInitialState(initialState);
    }

    /// Positions count from 1; null beyond the last.
    VEKDialogState* GetInitialState(int position) const
    {
        return _initialStates.HasPosition(position) ? _initialStates[position] : nullptr;
    }
    bool Leaves(VEKDialogState* state) const { return _initialStates.Contains(state); }
    void AddInitialState(VEKDialogState* state)
    {
        if (state && !Leaves(state))
            _initialStates.Append(state);
    }
    void RemoveInitialState(VEKDialogState* state) { _initialStates.RemoveValue(state); }

    VEKDialogState* GetFinalState() const { return _finalState; }
    void SetFinalState(VEKDialogState* state) { _finalState = state; }

    VEKStateCondition* GetCondition() const { return _condition.Get(); }
    VEKDiaAction* GetAction() const { return _action.Get(); }

private:
    VEKList<VEKDialogState*> _initialStates;
    VEKDialogState* _finalState;
    VEKRef<VEKStateCondition> _condition;
    VEKRef<VEKDiaAction> _action;
};
