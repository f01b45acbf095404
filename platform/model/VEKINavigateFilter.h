#pragma once

#include <foundation/Handles.h>

VEK_DECLARE_HANDLE(VEKINavigateFilter);

/// Asked by a tree view whether to keep a node.
class VEK_API VEKINavigateFilter : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKINavigateFilter, VEKBaseUnknown);

    virtual VEKBoolean AcceptNode(VEKBaseUnknown* node) = 0;
};
