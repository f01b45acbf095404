#pragma once

#include <foundation/VEKList.h>

#include <memory>

VEK_DECLARE_HANDLE(VEKINavigateObject);

/// An object that a tree view can unfold.
class VEK_API VEKINavigateObject : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKINavigateObject, VEKBaseUnknown);

    virtual std::unique_ptr<VEKListValVEKBaseUnknown_var> GetChildren() = 0;
};
