#pragma once

#include <interaction/VEKDialogState.h>
#include <interaction/VEKDialogTransition.h>

class VEKUndoRequest;

/// Sent to a state command, it leads that command to its cancel state as soon as it is active.
class VEK_API VEKNotifyCancel : public VEKNotification
{
    VEK_CLASS(VEKNotifyCancel, VEKNotification);

    using VEKNotification::VEKNotification;
};

/// A command whose dialog is a graph of states and transitions.
///
/// BuildGraph runs just before the first Activate, and the initial state is entered just after it. The command owns
/// the states, transitions, actions and conditions that it makes; the pointers it answers only borrow.
class VEK_API VEKStateCommand : public VEKDialogAgent
{
    VEK_CLASS(VEKStateCommand, VEKDialogAgent);

    explicit VEKStateCommand(const VEKString& name, VEKBehavior behavior = 0,
                             VEKCommandMode mode = VEKCommandModeExclusive);

    virtual void BuildGraph() = 0;

    /// Made on the first call, which names it.
    VEKDialogState* GetInitialState(const VEKString& name = "InitialState");
    /// Reaching it ends the command. An unconditional transition to it does not wait for an agent.
    VEKDialogState* GetCancelState();
    VEKDialogState* AddDialogState(const VEKString& name);

    /// While an action runs, the state that its transition leaves. Null before the start and after the end.
    VEKDialogState* GetCurrentState() const { return _currentState; }

    /// Transitions are tried in the order they were added. A null final state ends the command.
    VEKDialogTransition* AddTransition(VEKDialogState* initialState, VEKDialogState* finalState,
                                       VEKStateCondition* condition = nullptr, VEKDiaAction* action = nullptr);
    VEKDialogTransition* AddTransition(VEKDialogState* initialState, VEKDialogState* finalState, VEKDiaAction* action)
    {
        return AddTransition(initialState, finalState, nullptr, action);
    }

    /// Each walk answers null after its last element.
    void InitStateList() { _stateCursor = 0; }
    VEKDialogState* GetNextState();
    void InitTransitionList() { _transitionCursor = 0; }
    VEKDialogTransition* GetNextTransition();

    /// Both take a method of the command or a function object, which receives the data or nothing, and answers a
    /// truth value or nothing (which counts as true).
    template <class Callable>
    VEKDiaAction* Action(Callable callable, void* data = nullptr)
    {
        return Keep(new VEKDiaAction(Bind(std::move(callable), data)));
    }
    template <class Callable>
    VEKStateCondition* Condition(Callable callable, void* data = nullptr)
    {
        return Keep(new VEKStateCondition(Bind(std::move(callable), data)));
    }

    /// Holds while the state reacts to a valuation of that agent.
    VEKStateCondition* IsOutputSetCondition(VEKDialogAgent* agent);
    /// The second is asked only when the first holds.
    VEKStateCondition* AndCondition(VEKStateCondition* first, VEKStateCondition* second);

    /// Records a step in the chain's undo requests, which take a reference of their own.
    void AddLocalUndo(VEKUndoRequest* request, int flags);

    VEKNotifPropagationMode AnalyseNotification(VEKCommand* sender, VEKNotification* notification) override;

protected:
    void EnterStage(Stage stage) override;

    /// Runs when the command leaves its cancel state, just before it ends.
    virtual void OnCancelled() {}

private:
    friend class VEKDialogAgent;
    friend class VEKDialogState;

    template <class Callable>
    static std::function<bool()> Bind(Callable callable, void* data)
    {
        if constexpr (!std::is_invocable_v<Callable>)
            return Bind([callable, data] { return callable(data); }, nullptr);
        else if constexpr (std::is_void_v<std::invoke_result_t<Callable>>)
            return [callable] { return callable(), true; };
        else
            return callable;
    }
    template <class Result, class Class>
    std::function<bool()> Bind(Result Class::*method, void* data)
    {
        auto* command = static_cast<Class*>(this);
        if constexpr (std::is_invocable_v<decltype(method), Class*>)
            return Bind([command, method] { return (command->*method)(); }, nullptr);
        else
            return Bind([command, method, data] { return (command->*method)(data); }, nullptr);
    }
    template <class Object>
    Object* Keep(Object* object)
    {
        _kept.emplace_back(VEKAdopt(object));
        return object;
    }

    void Run();
    bool Step();
    VEKDialogTransition* FireTransition(VEKDialogState& state);
    void Enter(VEKDialogState& state);
    void StopWaiting() override;

    std::vector<VEKRef<VEKBaseUnknown>> _kept;
    std::vector<VEKRef<VEKDialogState>> _states;
    std::vector<VEKRef<VEKDialogTransition>> _transitions;
    VEKDialogState* _initialState = nullptr;
    VEKDialogState* _cancelState = nullptr;
    VEKDialogState* _currentState = nullptr;
    std::size_t _stateCursor = 0;
    std::size_t _transitionCursor = 0;
    bool _isActive = false;
    bool _isRunning = false;
    bool _cancelRequested = false;
};
