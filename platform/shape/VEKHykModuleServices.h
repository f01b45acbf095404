#pragma once

#include <model/VEKISpecObject.h>

VEK_DECLARE_HANDLE(VEKIVopModule);

/// A group of features that is placed as a whole.
class VEK_API VEKIVopModule : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIVopModule, VEKBaseUnknown);

    virtual HRESULT GetPositioningAxis(VEKISpecObject_var& oAxis) = 0;
};

/// Finds the module around a feature.
class VEKHykModuleServices
{
public:
    explicit VEKHykModuleServices(VEKISpecObject_var feature) : _feature(std::move(feature)) {}

    /// The nearest ancestor that is a module; E_FAIL when there is none.
    HRESULT GetFatherModule(VEKIVopModule_var& oModule) const
    {
        oModule = nullptr;
        for (VEKISpecObject_var father = _feature->GetFather(); father && !oModule; father = father->GetFather())
            oModule = father;
        return oModule ? S_OK : E_FAIL;
    }

private:
    VEKISpecObject_var _feature;
};
