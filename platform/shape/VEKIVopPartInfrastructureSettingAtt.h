#pragma once

#include <foundation/Handles.h>

VEK_DECLARE_HANDLE(VEKIVopPartInfrastructureSettingAtt);

extern "C" VEK_API const IID IID_VEKIVopPartInfrastructureSettingAtt;

/// The user's settings for parts, answered by the component `Controller`. They live in the repository "Part".
class VEK_API VEKIVopPartInfrastructureSettingAtt : public VEKBaseUnknown
{
    VEK_DECLARE_INTERFACE(VEKIVopPartInfrastructureSettingAtt);

    static constexpr const char* Controller = "VEKDuxPartInfrastructureSettingCtrl";

    /// 1 (the default): the part is updated after each change; 0: only on demand.
    virtual HRESULT GetUpdateMode(int& oMode) const = 0;
    virtual HRESULT SetUpdateMode(int mode) = 0;

    /// The size, in millimetres, at which planes and axis systems are shown; 10 by default.
    virtual HRESULT GetAxisSystemSize(int& oSize) const = 0;
    virtual HRESULT SetAxisSystemSize(int size) = 0;
};

/// For a host that has no part infrastructure: neither this controller nor that of the preferences can then be made.
VEK_API void VEKSetPartInfrastructurePresent(bool present);
