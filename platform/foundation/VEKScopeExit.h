#pragma once

#include <utility>

/// Runs an action when the scope is left, however it is left: `const VEKScopeExit restore([&] { SetMode(old); });`
template <class Action>
class [[nodiscard]] VEKScopeExit
{
public:
    explicit VEKScopeExit(Action action) : _action(std::move(action)) {}
    VEKScopeExit(const VEKScopeExit&) = delete;
    VEKScopeExit& operator=(const VEKScopeExit&) = delete;
    ~VEKScopeExit() { _action(); }

private:
    Action _action;
};
