#pragma once

#include <foundation/VEKSettingRepository.h>

/// The process's one repository of a name.
class VEK_API VEKSysSettingRepository : public VEKSettingRepository
{
public:
    using VEKSettingRepository::VEKSettingRepository;

    /// Opened at the first call and kept for good. Null for a name that is not plain. There is one mode, 0.
    static VEKSysSettingRepository* GetRepository(const char* name, int mode = 0);

    /// Fails, and leaves the values alone, unless the setting holds that many numbers.
    HRESULT ReadAttr(const char* key, int* oValues, int count = 1) const;
    HRESULT WriteAttr(const char* key, const int* values, int count = 1);
};
