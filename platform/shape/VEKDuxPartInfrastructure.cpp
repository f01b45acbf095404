#include <shape/VEKIVopPartInfrastructurePreferencesAtt.h>
#include <shape/VEKIVopPartInfrastructureSettingAtt.h>

#include <foundation/VEKDictionary.h>
#include <foundation/VEKSysSettingRepository.h>

VEK_IMPLEMENT_INTERFACE(VEKIVopPartInfrastructureSettingAtt, VEKBaseUnknown, "{3C5B1F62-8D47-4A0E-9B13-6E2A7C90D541}");

namespace {

struct PartSetting
{
    const char* key;
    int fallBack = 0;

    static VEKSysSettingRepository& Store() { return *VEKSysSettingRepository::GetRepository("Part"); }

    HRESULT Read(int& oValue) const
    {
        oValue = Store().GetInteger(key, fallBack);
        return S_OK;
    }
    HRESULT Write(int value) const { return Store().WriteAttr(key, &value); }
};

constexpr PartSetting UpdateMode{"UpdateMode", 1};
constexpr PartSetting AxisSystemSize{"AxisSystemSize", 10};
constexpr PartSetting DatumMode{"DatumMode"};
constexpr PartSetting DatumModeUsed{"DatumModeUsed"};
constexpr PartSetting ReplaceMode{"ReplaceMode"};
constexpr PartSetting ReplaceModeUsed{"ReplaceModeUsed"};

class SettingController final : public VEKIVopPartInfrastructureSettingAtt
{
    HRESULT GetUpdateMode(int& oMode) const override { return UpdateMode.Read(oMode); }
    HRESULT SetUpdateMode(int mode) override { return UpdateMode.Write(mode); }
    HRESULT GetAxisSystemSize(int& oSize) const override { return AxisSystemSize.Read(oSize); }
    HRESULT SetAxisSystemSize(int size) override { return AxisSystemSize.Write(size); }
};

class PreferencesController final : public VEKIVopPartInfrastructurePreferencesAtt
{
    HRESULT GetDatumMode(int& oMode) const override { return DatumMode.Read(oMode); }
    HRESULT GetReplaceMode(int& oMode) const override { return ReplaceMode.Read(oMode); }
    HRESULT SetDatumModeUsed(int used) override { return DatumModeUsed.Write(used); }
    HRESULT SetReplaceModeUsed(int used) override { return ReplaceModeUsed.Write(used); }

    HRESULT SetDatumMode(int mode) override
    {
        SetDatumModeUsed(0);
        return DatumMode.Write(mode);
    }

    HRESULT SetReplaceMode(int mode) override
    {
        SetReplaceModeUsed(0);
        return ReplaceMode.Write(mode);
    }
};

bool infrastructureIsPresent = true;

template <class Class>
bool RegisterController()
{
    return VEKFillDictionary::RegisterFunctionCreation(
        Class::Controller, +[]() -> VEKBaseUnknown* { return infrastructureIsPresent ? new Class : nullptr; });
}

[[maybe_unused]] const bool settingCreation = RegisterController<SettingController>();
[[maybe_unused]] const bool preferencesCreation = RegisterController<PreferencesController>();

} // namespace

void VEKSetPartInfrastructurePresent(bool present)
{
    infrastructureIsPresent = present;
}
