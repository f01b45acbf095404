#include <foundation/VEKIASettingRepository.h>

#include <foundation/VEKSysSettingRepository.h>

#include <limits>

namespace {

struct AsNumber
{
    // No repository accepts this, so an empty variant is refused like any other value that is not a number.
    double operator()(std::monostate) const { return std::numeric_limits<double>::quiet_NaN(); }
    double operator()(auto number) const { return static_cast<double>(number); }
};

class RepositoryView final : public VEKIASettingRepository
{
public:
    explicit RepositoryView(VEKSettingRepository& repository) : _repository(repository) {}

    HRESULT PutAttr(BSTR key, const VARIANT& value) override { return PutAttrArray(key, {value}); }

    HRESULT PutAttrArray(BSTR key, const SAFEARRAY& values) override
    {
        VEKSettingValue setting;
        for (const VARIANT& value : values)
            setting.numbers.push_back(std::visit(AsNumber(), value));
        return _repository.Write(key, std::move(setting));
    }

    HRESULT Commit() override
    {
        _repository.Commit();
        return S_OK;
    }

    HRESULT Rollback() override
    {
        _repository.Rollback();
        return S_OK;
    }

    HRESULT ResetToAdminValues() override
    {
        _repository.Reset();
        return S_OK;
    }

    HRESULT SaveRepository() override { return _repository.Save(); }

private:
    VEKSettingRepository& _repository;
};

} // namespace

HRESULT VEKSysInstantiateSettingRepository(const char* name, VEKIASettingRepository** oRepository)
{
    if (!oRepository)
        return E_INVALIDARG;
    VEKSettingRepository* repository = VEKSysSettingRepository::GetRepository(name);
    *oRepository = repository ? new RepositoryView(*repository) : nullptr;
    return *oRepository ? S_OK : E_FAIL;
}
