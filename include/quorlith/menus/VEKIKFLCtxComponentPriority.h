#pragma once

#include <foundation/Handles.h>
#include <quorlith/Export.h>

extern "C" QUORLITH_API const IID IID_VEKIKFLCtxComponentPriority;

VEK_DECLARE_HANDLE(VEKIKFLCtxComponentPriority);

/// The place of an item or a category in a merged menu. Categories and the items outside any category share one
/// sequence; the items of a category are numbered inside it.
class QUORLITH_API VEKIKFLCtxComponentPriority : public VEKBaseUnknown
{
    VEK_DECLARE_INTERFACE(VEKIKFLCtxComponentPriority);

    /// The priority of a component that goes after the numbered ones.
    static constexpr int Unordered = 0;

    virtual HRESULT GetPriority(int& oPriority) = 0;
};
