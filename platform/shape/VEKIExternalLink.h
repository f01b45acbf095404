#pragma once

#include <foundation/Handles.h>

VEK_DECLARE_HANDLE(VEKIExternalLink);

/// A feature that is a copy of one in another document.
class VEK_API VEKIExternalLink : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIExternalLink, VEKBaseUnknown);

    enum Status
    {
        Unknown,
        Synchronized,
        OutOfDate,
        Broken
    };

    virtual Status GetStatus() const = 0;
    /// Whether the tree is to show the link's status.
    virtual HRESULT IsMaskShown(int& oShown) const = 0;
};
