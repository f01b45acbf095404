#pragma once

#include <shell/VEKCmdContainer.h>

#include <span>

struct StarterRow
{
    const char* name;
    const char* header;
    const char* customerName = nullptr;
};

/// A chain of persistent nodes for a toolbar or a menu, built first and then hung in the caller's tree.
class StarterChain
{
public:
    StarterChain() = default;
    explicit StarterChain(std::span<const StarterRow> starters);

    void AddStarter(const StarterRow& row);
    void AddSeparator(const char* name);
    void AddContainer(const char* name, const StarterChain& children);

    VEKCmdAccess* First() const { return _first.Get(); }
    VEKCmdAccess* Last() const { return _first->GetLast(); }

    /// Hangs the chain after that node and moves the position to its end. With no node to hang it on, the chain's
    /// first node gets a reference for the caller.
    void HangAfter(VEKCmdAccess*& position) const;

private:
    void Add(VEKRef<VEKCmdAccess> access);

    VEKRef<VEKCmdAccess> _first;
};

/// The container that a position pointer designates; null when the pointer or the node is null, or the node is none.
inline VEKCmdContainer* ContainerAt(VEKCmdAccess** position)
{
    return position ? VEKQuery<VEKCmdContainer>(*position) : nullptr;
}
