/*
 * Small helpers that let the workbench tests set environment switches, find command headers, and
 * turn headers and toolbar chains into plain text for comparison. Header and HeadersMadeBy read
 * the global header list, while Describe walks a chain and, by recursion, the containers in it.
 */
#pragma once

#include <foundation/VEKDictionary.h>
#include <shell/VEKCmdContainer.h>
#include <shell/VEKCmdStarter.h>
#include <shell/VEKCommandHeader.h>

#include <cstdlib>
#include <string>
#include <vector>

inline void SwitchOn(const char* name)
{
    // The variable is set for the whole process and replaces an earlier value.
    setenv(name, "1", 1);
}

inline void UseProductsPackaging(bool products)
{
    if (products)
        SwitchOn("WBQ_WORKBENCH_PACKAGING_PRODUCTS");
    else
        unsetenv("WBQ_WORKBENCH_PACKAGING_PRODUCTS");
}

inline VEKCommandHeader& Header(const char* id)
{
    // The identifier must belong to a header in the list, because the result is dereferenced at
    // once.
    return *VEKShare(VEKCommandHeader::GetHeaderFromList(id));
}

template <class Argument>
Argument& ArgumentOf(const char* id)
{
    // The cast is unchecked: the caller must name the type that was really passed to the header.
    return *static_cast<Argument*>(Header(id).GetArgument());
}

/// The identifiers of the headers that the action creates, in order.
template <class Action>
std::vector<std::string> HeadersMadeBy(Action action)
{
    const int before = VEKCommandHeader::GetHeaderList().Size();
    action();
    std::vector<std::string> ids;
    // Positions count from 1 and new headers are expected at the end. With three headers before
    // and five after, positions 4 and 5 are reported.
    for (int position = before + 1; position <= VEKCommandHeader::GetHeaderList().Size(); ++position)
        ids.push_back(VEKCommandHeader::GetHeaderList()[position]->GetHeaderID().Str());
    return ids;
}

inline VEKRef<VEKCmdContainer> Container(const char* name)
{
    return VEKMake<VEKCmdContainer>(name, VEKCmdAccess::Persistent);
}

/// A chain as text: "starter=header/customer#anchor", "-separator", "container[children]"; "*" marks a position.
inline std::string Describe(const VEKCmdAccess* first, const VEKCmdAccess* position = nullptr)
{
    std::string text;
    const auto add = [&text](const char* mark, const VEKString& name) {
        text += name.IsEmpty() ? "" : mark + name.Str();
    };
    for (const VEKCmdAccess* access = first; access; access = access->GetNext()) {
        text += std::string(access == first ? "" : " ") + (access == position ? "*" : "");
        add(access->IsAKindOf("VEKCmdSeparator") ? "-" : "", access->GetName());
        if (const auto* starter = VEKQuery<VEKCmdStarter>(access))
            add("=", starter->GetCommand());
        add("/", access->GetCustomerName());
        add("#", access->GetAnchorName());
        // The position is passed down, so it is starred at whatever depth it lies. An empty
        // container still shows as "[]".
        if (const auto* container = VEKQuery<VEKCmdContainer>(access))
            text += "[" + Describe(container->GetChild(), position) + "]";
    }
    return text;
}
