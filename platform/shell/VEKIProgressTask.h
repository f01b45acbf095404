#pragma once

#include <foundation/VEKDictionary.h>
#include <foundation/VEKString.h>

class VEKIProgressTaskUI;

VEK_DECLARE_HANDLE(VEKIProgressTask);

/// A long computation that VEKTaskController runs behind a progress window.
class VEK_API VEKIProgressTask : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIProgressTask, VEKBaseUnknown);

    virtual HRESULT PerformTask(VEKIProgressTaskUI* window, void* data) = 0;
    /// The catalog whose key "ProgressTaskUI.Title" titles the window.
    virtual HRESULT GetCatalogName(VEKString* oCatalog) = 0;
    virtual HRESULT GetIcon(VEKString* oIcon) = 0;
};

template <class Class>
class TIE_VEKIProgressTask final : public VEKTie<VEKIProgressTask, Class>
{
    HRESULT PerformTask(VEKIProgressTaskUI* window, void* data) override
    {
        return this->Target().PerformTask(window, data);
    }
    HRESULT GetCatalogName(VEKString* oCatalog) override { return this->Target().GetCatalogName(oCatalog); }
    HRESULT GetIcon(VEKString* oIcon) override { return this->Target().GetIcon(oIcon); }
};
