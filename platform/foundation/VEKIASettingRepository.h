#pragma once

#include <foundation/Handles.h>
#include <foundation/VEKVariant.h>

VEK_DECLARE_HANDLE(VEKIASettingRepository);

/// The automation view of a setting repository. All views of one name share its values.
class VEK_API VEKIASettingRepository : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIASettingRepository, VEKBaseUnknown);

    virtual HRESULT PutAttr(BSTR key, const VARIANT& value) = 0;
    virtual HRESULT PutAttrArray(BSTR key, const SAFEARRAY& values) = 0;

    virtual HRESULT Commit() = 0;
    virtual HRESULT Rollback() = 0;
    virtual HRESULT ResetToAdminValues() = 0;
    virtual HRESULT SaveRepository() = 0;
};

/// Writes a new view, whose reference is the caller's; null and E_FAIL for a name that is not plain.
VEK_API HRESULT VEKSysInstantiateSettingRepository(const char* name, VEKIASettingRepository** oRepository);
