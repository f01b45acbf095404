/*
 * Keeps one repository for each name while the process runs, and passes whole numbers to and from
 * the settings, which hold doubles.
 */
#include <foundation/VEKSysSettingRepository.h>

#include <foundation/Files.h>
#include <foundation/Numbers.h>

#include <algorithm>

VEKSysSettingRepository* VEKSysSettingRepository::GetRepository(const char* name, int)
{
    static std::map<std::string, VEKSysSettingRepository> repositories;
    if (!name || !VEKIsPlainName(name))
        return nullptr;
    // Constructs a repository only for a new name. A map does not move its entries, so pointers
    // given earlier stay good.
    return &repositories.try_emplace(name, name).first->second;
}

HRESULT VEKSysSettingRepository::ReadAttr(const char* key, int* oValues, int count) const
{
    const VEKSettingValue* value = key ? Find(key) : nullptr;
    // Checked before anything is written to oValues.
    if (!value || !oValues || std::ssize(value->numbers) != count)
        return E_FAIL;
    std::ranges::transform(value->numbers, oValues, VEKNearestInteger);
    return S_OK;
}

HRESULT VEKSysSettingRepository::WriteAttr(const char* key, const int* values, int count)
{
    if (!key || !values || count < 0)
        return E_INVALIDARG;
    return Write(key, {std::vector<double>(values, values + count)});
}
