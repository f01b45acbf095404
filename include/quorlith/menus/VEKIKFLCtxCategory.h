#pragma once

#include <foundation/Handles.h>
#include <foundation/VEKString.h>
#include <quorlith/Export.h>

extern "C" QUORLITH_API const IID IID_VEKIKFLCtxCategory;

VEK_DECLARE_HANDLE(VEKIKFLCtxCategory);

/// A group of menu items. A category only places its items, by its class and its VEKIKFLCtxComponentPriority; it
/// makes no sub-menu.
class QUORLITH_API VEKIKFLCtxCategory : public VEKBaseUnknown
{
    VEK_DECLARE_INTERFACE(VEKIKFLCtxCategory);

    virtual HRESULT GetName(VEKString& oName) = 0;
    virtual HRESULT GetTitle(VEKUnicodeString& oTitle) = 0;
};
