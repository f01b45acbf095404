#include <foundation/VEKSettingRepository.h>

#include <foundation/Environment.h>
#include <foundation/Numbers.h>
#include <foundation/VEKSettingInfo.h>
#include <foundation/VEKXmlFile.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

namespace {

constexpr const char* RootElement = "settings";

struct Folder
{
    const char* variable;
    const char* below;
};

constexpr Folder UserFolders[] = {
    {"VEKUserSettingPath", ""}, {"XDG_CONFIG_HOME", "quorlith"}, {"HOME", ".config/quorlith"}};
constexpr Folder AdministratorFolders[] = {{"VEKReferenceSettingPath", ""}};

/// The repository's file in the first folder whose variable is set; empty when none is.
std::string FileIn(const auto& folders, std::string_view repository)
{
    for (const Folder& folder : folders)
        if (const char* top = VEKGetEnv(folder.variable); top && *top)
            return std::filesystem::path(top) / folder.below / (std::string(repository) + ".xml");
    return {};
}

std::optional<VEKSettingValue> ReadValue(pugi::xml_node setting)
{
    VEKSettingValue value;
    for (const pugi::xml_node element : setting.children("number")) {
        std::string_view text = element.text().get();
        const std::optional<double> number = VEKTakeNumber(text);
        if (!number || !text.empty())
            return std::nullopt;
        value.numbers.push_back(*number);
    }
    for (const pugi::xml_node element : setting.children("text"))
        value.texts.emplace_back(element.text().get());
    return value;
}

void WriteValue(const VEKSettingValue& value, pugi::xml_node setting)
{
    for (const double number : value.numbers) {
        char digits[32] = {};
        std::to_chars(digits, digits + sizeof digits - 1, number);
        setting.append_child("number").text() = digits;
    }
    for (const std::string& text : value.texts)
        setting.append_child("text").text() = text.c_str();
}

} // namespace

VEKSettingRepository::VEKSettingRepository(std::string_view name) : _userFile(FileIn(UserFolders, name))
{
    Load(FileIn(AdministratorFolders, name), _administrator);
    _userFileIsSound = Load(_userFile, _user);
    Commit();
}

bool VEKSettingRepository::Load(const std::string& path, Settings& oSettings)
{
    VEKXmlFile file(path, RootElement, _diagnostic);
    if (!file.Exists())
        return true;
    const pugi::xml_node root = file.Read();
    Settings settings;
    for (const pugi::xml_node setting : root.children("setting")) {
        const std::string key = setting.attribute("name").value();
        std::optional<VEKSettingValue> value = ReadValue(setting);
        if (key.empty() || !value)
            return SUCCEEDED(file.Fail("the setting \"" + key + "\" is malformed"));
        settings[key] = {std::move(*value), setting.attribute("locked").as_bool()};
    }
    oSettings = std::move(settings);
    return !root.empty();
}

bool VEKSettingRepository::IsLocked(std::string_view key) const
{
    const auto found = _administrator.find(key);
    return found != _administrator.end() && found->second.locked;
}

const VEKSettingValue* VEKSettingRepository::Find(std::string_view key) const
{
    if (const auto own = _user.find(key); own != _user.end() && !IsLocked(key))
        return &own->second.value;
    const auto given = _administrator.find(key);
    return given != _administrator.end() ? &given->second.value : nullptr;
}

double VEKSettingRepository::GetNumber(std::string_view key, double fallBack) const
{
    const VEKSettingValue* value = Find(key);
    return value && value->numbers.size() == 1 ? value->numbers.front() : fallBack;
}

int VEKSettingRepository::GetInteger(std::string_view key, int fallBack) const
{
    return VEKNearestInteger(GetNumber(key, fallBack));
}

HRESULT VEKSettingRepository::Write(std::string_view key, VEKSettingValue value)
{
    if (key.empty() || !std::ranges::all_of(value.numbers, [](double number) { return std::isfinite(number); }))
        return E_INVALIDARG;
    if (IsLocked(key))
        return E_FAIL;
    _user[std::string(key)].value = std::move(value);
    return S_OK;
}

HRESULT VEKSettingRepository::GetInfo(std::string_view key, VEKSettingInfo* oInfo) const
{
    if (!oInfo)
        return E_INVALIDARG;
    oInfo->SetLock(IsLocked(key) ? VEKSettingInfo::Locked : VEKSettingInfo::Free);
    return S_OK;
}

void VEKSettingRepository::Commit(std::string_view key)
{
    _committed.erase(std::string(key));
    if (const auto own = _user.find(key); own != _user.end())
        _committed.insert(*own);
}

HRESULT VEKSettingRepository::Save()
{
    Commit();
    if (_userFile.empty() || !_userFileIsSound)
        return E_FAIL;
    VEKXmlFile file(_userFile, RootElement, _diagnostic);
    pugi::xml_node root = file.Start();
    for (const auto& [key, setting] : _user) {
        pugi::xml_node element = root.append_child("setting");
        element.append_attribute("name") = key.c_str();
        WriteValue(setting.value, element);
    }
    return file.Write();
}
