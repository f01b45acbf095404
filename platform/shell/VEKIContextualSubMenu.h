#pragma once

#include <foundation/VEKDictionary.h>

class VEKCmdAccess;

VEK_DECLARE_HANDLE(VEKIContextualSubMenu);

/// Gives the part of an object's contextual menu that is particular to it.
class VEK_API VEKIContextualSubMenu : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIContextualSubMenu, VEKBaseUnknown);

    /// The first entry of a chain, or null. The chain is lent until the next call.
    virtual VEKCmdAccess* GetContextualSubMenu() = 0;
};

template <class Class>
class TIE_VEKIContextualSubMenu final : public VEKTie<VEKIContextualSubMenu, Class>
{
    VEKCmdAccess* GetContextualSubMenu() override { return this->Target().GetContextualSubMenu(); }
};
