#pragma once

#include <foundation/VEKExtensionAdapter.h>
#include <shell/VEKCmdAccess.h>

/// The base of extensions that answer VEKIContextualSubMenu. It keeps the chain of the last call, which a copy does
/// not share.
class VEK_API VEKExtIContextualSubMenu : public VEKExtensionAdapter
{
    VEK_CLASS(VEKExtIContextualSubMenu, VEKExtensionAdapter);

    VEKExtIContextualSubMenu() = default;
    VEKExtIContextualSubMenu(const VEKExtIContextualSubMenu& other) : VEKExtensionAdapter(other) {}
    VEKExtIContextualSubMenu& operator=(const VEKExtIContextualSubMenu&) { return *this; }

    virtual VEKCmdAccess* GetContextualSubMenu() { return _chain.Get(); }

protected:
    void RemoveOldChain() { _chain = nullptr; }

    /// Answers the chain's first entry.
    VEKCmdAccess* KeepChain(VEKRef<VEKCmdAccess> first)
    {
        _chain = std::move(first);
        return _chain.Get();
    }

private:
    VEKRef<VEKCmdAccess> _chain;
};
