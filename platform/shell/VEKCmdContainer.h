#pragma once

#include <shell/VEKCmdAccess.h>

/// A toolbar, a menu or a group inside one.
class VEK_API VEKCmdContainer : public VEKCmdAccess
{
    VEK_CLASS(VEKCmdContainer, VEKCmdAccess);

    VEKCmdContainer(const VEKString& name, Persistence persistence) : VEKCmdAccess(name, persistence) {}

    VEKCmdAccess* GetChild() const { return _child.Get(); }
    /// The node and those chained after it take the place of all the children.
    void SetChild(VEKCmdAccess* child) { _child = VEKShare(child); }
    /// The node and those chained after it follow the children that are there.
    void AddChild(VEKCmdAccess* child)
    {
        if (_child)
            _child->GetLast()->SetNext(child);
        else
            SetChild(child);
    }

private:
    VEKRef<VEKCmdAccess> _child;
};
