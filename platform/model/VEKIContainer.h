#pragma once

#include <foundation/VEKList.h>

VEK_DECLARE_HANDLE(VEKISpecObject);
using VEKListValVEKISpecObject_var = VEKList<VEKISpecObject_var>;

/// Holds the features of a document, or the start-ups of a catalog.
class VEK_API VEKIContainer : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIContainer, VEKBaseUnknown);

    /// A new feature, without a father and out of date. Empty when no start-up has that type.
    virtual VEKISpecObject_var CreateFeature(const VEKUnicodeString& type) = 0;

    /// Appends the members of exactly that type (all, for an empty one), oldest first, and answers their number.
    virtual int ListMembers(const VEKUnicodeString& type, VEKListValVEKISpecObject_var& oMembers) const = 0;
};

using VEKIContainer_var = VEKVar<VEKIContainer>;
