#pragma once

#include <foundation/Handles.h>
#include <foundation/VEKString.h>

/// A node of the tree from which toolbars and menus are built: a starter, a separator or a container.
///
/// A node holds a reference on the next one and a container on its first child, so whoever holds the first node of a
/// tree owns all of it. Linking shares: the maker still gives back its own reference.
class VEK_API VEKCmdAccess : public VEKBaseUnknown
{
    VEK_CLASS(VEKCmdAccess, VEKBaseUnknown);

    enum Persistence
    {
        Persistent = 1, ///< Part of a workbench, which the user may rearrange.
        Volatile = 2    ///< Made for one opening of a menu.
    };

    VEKCmdAccess(const VEKCmdAccess&) = delete;
    ~VEKCmdAccess() override;

    const VEKString& GetName() const { return _name; }
    Persistence GetPersistence() const { return _persistence; }

    VEKCmdAccess* GetNext() const { return _next.Get(); }
    /// Lets go of whatever followed this node.
    void SetNext(VEKCmdAccess* next);
    /// The two ends of the chain of siblings in which this node stands.
    VEKCmdAccess* GetFirst();
    VEKCmdAccess* GetLast();

    void SetTitle(const VEKUnicodeString& title) { _title = title; }
    const VEKUnicodeString& GetTitle() const { return _title; }
    /// The name under which the user's own arrangements refer to the node.
    void SetCustomerName(const VEKString& name) { _customerName = name; }
    const VEKString& GetCustomerName() const { return _customerName; }
    /// The name by which others find this place to add their own nodes.
    void SetAnchorName(const VEKString& name) { _anchorName = name; }
    const VEKString& GetAnchorName() const { return _anchorName; }

protected:
    VEKCmdAccess(const VEKString& name, Persistence persistence) : _name(name), _persistence(persistence) {}

private:
    VEKString _name;
    Persistence _persistence;
    VEKUnicodeString _title;
    VEKString _customerName;
    VEKString _anchorName;
    VEKRef<VEKCmdAccess> _next;
    VEKCmdAccess* _previous = nullptr;
};
