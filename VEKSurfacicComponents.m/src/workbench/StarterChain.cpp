/*
 * Builds a linked chain of command nodes and splices it into a caller's tree. The chain keeps its
 * first node, and later ones are reached from there through their links.
 */
#include <workbench/StarterChain.h>

#include <shell/VEKCmdSeparator.h>
#include <shell/VEKCmdStarter.h>

StarterChain::StarterChain(std::span<const StarterRow> starters)
{
    for (const StarterRow& row : starters)
        AddStarter(row);
}

void StarterChain::AddStarter(const StarterRow& row)
{
    const VEKRef starter = VEKMake<VEKCmdStarter>(row.name, VEKCmdAccess::Persistent);
    starter->SetCommand(row.header);
    starter->SetCustomerName(row.customerName);
    Add(starter);
}

void StarterChain::AddSeparator(const char* name)
{
    Add(VEKMake<VEKCmdSeparator>(name, VEKCmdAccess::Persistent));
}

void StarterChain::AddContainer(const char* name, const StarterChain& children)
{
    const VEKRef container = VEKMake<VEKCmdContainer>(name, VEKCmdAccess::Persistent);
    // Handing over the first child is enough, since its siblings follow through their links.
    container->SetChild(children.First());
    Add(container);
}

void StarterChain::HangAfter(VEKCmdAccess*& position) const
{
    // The chain must hold at least one node, because Last goes through _first without a check.
    if (position)
        position->SetNext(First());
    else
        _first->AddRef();
    position = Last();
}

void StarterChain::Add(VEKRef<VEKCmdAccess> access)
{
    if (_first)
        Last()->SetNext(access.Get());
    else
        _first = std::move(access);
}
