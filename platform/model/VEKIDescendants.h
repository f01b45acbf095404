#pragma once

#include <model/VEKISpecObject.h>

/// The children of a feature, in order, counted from 1. A type is the name of an interface.
class VEK_API VEKIDescendants : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIDescendants, VEKBaseUnknown);

    virtual int GetNumberOfChildren() const = 0;
    /// Empty for a position out of range.
    virtual VEKISpecObject_var GetChildAtPosition(int position) const = 0;
    /// 0 for a feature that is not a child.
    virtual int GetPosition(const VEKISpecObject_var& child) const = 0;

    /// Appends to the list, going through the whole tree, each father before its children.
    virtual void GetAllChildren(const char* type, VEKListValVEKISpecObject_var& oChildren) const = 0;

    /// Both take the child from its former father. They fail for an ancestor of this feature.
    virtual HRESULT Append(const VEKISpecObject_var& child) = 0;
    virtual HRESULT AddChildAtPosition(const VEKISpecObject_var& child, int position) = 0;
};

using VEKIDescendants_var = VEKVar<VEKIDescendants>;
