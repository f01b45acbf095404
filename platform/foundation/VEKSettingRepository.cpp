/*
 * Keeps a named group of settings that come from two XML files, and answers each key from the
 * user's values unless the administrator has locked it. The constructor loads the administrator's
 * file, then the user's, through the same Load, and commits, so that a first Rollback returns to
 * what was read. Write, Reset and Rollback change only the user's values in memory; Save puts them
 * on disk. Two flags remember whether each file was understood: an unsound administrator's file
 * locks every key, and an unsound user's file keeps Save from writing over it.
 */
#include <foundation/VEKSettingRepository.h>

#include <foundation/Environment.h>
#include <foundation/Numbers.h>
#include <foundation/VEKSettingInfo.h>
#include <foundation/VEKXmlFile.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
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
    // A variable that is set but empty counts as unset, and the search goes on.
    for (const Folder& folder : folders)
        if (const char* top = VEKGetEnv(folder.variable); top && *top)
            return std::filesystem::path(top) / folder.below / (std::string(repository) + ".xml");
    return {};
}

// No value means that the element was refused and the reason told; a <setting> without children is
// sound and gives an empty value.
std::optional<VEKSettingValue> ReadValue(VEKXmlFile& file, pugi::xml_node setting)
{
    VEKSettingValue value;
    for (const pugi::xml_node element : setting.children()) {
        if (element.type() != pugi::node_element)
            continue;
        const std::string_view kind = element.name();
        if (kind != "number" && kind != "text") {
            file.Refuse(element, "<setting> holds an unknown element <" + std::string(kind) + ">");
            return std::nullopt;
        }
        if (!file.HasOnly(element, {}) || !file.HoldsTextOnly(element))
            return std::nullopt;
        const std::string whole = VEKXmlFile::TextOf(element);
        std::string_view text = whole;
        if (kind == "text") {
            value.texts.emplace_back(text);
            continue;
        }
        // Anything left in the text after the number refuses the whole element, so a value is
        // never half read.
        const std::optional<double> number = VEKTakeNumber(text);
        if (!number || !text.empty()) {
            file.Refuse(element, "the setting \"" + std::string(setting.attribute("name").value()) +
                                     "\" holds something other than a number");
            return std::nullopt;
        }
        value.numbers.push_back(*number);
    }
    return value;
}

/// Only the two words that are written: any other would leave a lock unset without a word.
std::optional<bool> ReadLock(VEKXmlFile& file, pugi::xml_node setting)
{
    const pugi::xml_attribute locked = setting.attribute("locked");
    const std::string_view word = locked.value();
    if (!locked || word == "false")
        return false;
    if (word == "true")
        return true;
    file.Refuse(setting, "locked is \"" + std::string(word) + "\", where only true or false may stand");
    return std::nullopt;
}

void WriteValue(const VEKSettingValue& value, pugi::xml_node setting)
{
    // Without a precision, to_chars writes the shortest digits that read back as the same double,
    // 0.1 as "0.1". The longest take 24 characters, and the zeroed array ends them with a NUL.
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
    // A refused administrator's file may have held any lock, so it holds every one until it is mended: a typo must
    // not hand the user a setting that was meant to be locked.
    if (const std::string administrator = FileIn(AdministratorFolders, name); !Load(administrator, _administrator)) {
        _administratorFileIsSound = false;
        // Load has already told its reason; the consequence is joined to it here. Trouble with the
        // user's file, loaded next, would replace both.
        _diagnostic += "; every setting of " + std::string(name) + " stays locked until the file is mended";
        std::fprintf(stderr, "%s: every setting of %s stays locked until the file is mended\n", administrator.c_str(),
                     std::string(name).c_str());
    }
    _userFileIsSound = Load(_userFile, _user);
    Commit();
}

// Fills oSettings only when the whole file has passed, so a refused file leaves the map as it was.
// A file that is not there is sound and gives nothing. Refuse always answers a failure, which
// SUCCEEDED turns into false.
bool VEKSettingRepository::Load(const std::string& path, Settings& oSettings)
{
    VEKXmlFile file(path, RootElement, _diagnostic);
    if (!file.Exists())
        return true;
    const pugi::xml_node root = file.Read();
    if (!root || !file.HasOnly(root, {}) || !file.HoldsElementsOnly(root))
        return false;
    Settings settings;
    for (const pugi::xml_node setting : root.children()) {
        if (setting.type() != pugi::node_element)
            continue;
        if (std::string_view(setting.name()) != "setting")
            return SUCCEEDED(
                file.Refuse(setting, "<settings> holds an unknown element <" + std::string(setting.name()) + ">"));
        if (!file.HasOnly(setting, {"name", "locked"}) || !file.HoldsElementsOnly(setting))
            return false;
        const std::string key = setting.attribute("name").value();
        if (key.empty())
            return SUCCEEDED(file.Refuse(setting, "a setting has no name"));
        if (settings.contains(key))
            return SUCCEEDED(file.Refuse(setting, "the setting \"" + key + "\" is given twice"));
        // Both are read before either is judged, so that faults in the value and in the lock are
        // both reported.
        std::optional<VEKSettingValue> value = ReadValue(file, setting);
        const std::optional<bool> locked = ReadLock(file, setting);
        if (!value || !locked)
            return false;
        settings[key] = {std::move(*value), *locked};
    }
    oSettings = std::move(settings);
    return true;
}

bool VEKSettingRepository::IsLocked(std::string_view key) const
{
    if (!_administratorFileIsSound)
        return true;
    // Only the administrator's map is asked: a locked attribute in the user's file has no effect.
    const auto found = _administrator.find(key);
    return found != _administrator.end() && found->second.locked;
}

// With 5 from the administrator and 7 from the user, the answer is 7, or 5 when the key is locked.
// After a refused administrator's file every key is locked and that map is empty, so the answer is
// null. The pointer leads into a map, and must not be kept across Reset or Rollback.
const VEKSettingValue* VEKSettingRepository::Find(std::string_view key) const
{
    if (const auto own = _user.find(key); own != _user.end() && !IsLocked(key))
        return &own->second.value;
    const auto given = _administrator.find(key);
    return given != _administrator.end() ? &given->second.value : nullptr;
}

double VEKSettingRepository::GetNumber(std::string_view key, double fallBack) const
{
    // A setting that holds texts, or two numbers, answers the default just as a missing one does.
    const VEKSettingValue* value = Find(key);
    return value && value->numbers.size() == 1 ? value->numbers.front() : fallBack;
}

int VEKSettingRepository::GetInteger(std::string_view key, int fallBack) const
{
    return VEKNearestInteger(GetNumber(key, fallBack));
}

HRESULT VEKSettingRepository::Write(std::string_view key, VEKSettingValue value)
{
    // Checked before the lock, so a bad argument is named as such even for a locked key. A setting
    // saved under an empty name would make Load refuse the file.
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
    // Insert would not replace an entry that is there, hence the erase. For a key that Reset has
    // dropped, the erase alone commits its absence.
    _committed.erase(std::string(key));
    if (const auto own = _user.find(key); own != _user.end())
        _committed.insert(*own);
}

void VEKSettingRepository::Reset()
{
    if (_administratorFileIsSound)
        _user.clear();
}

// The values stay committed even when the file cannot be written. Fails when no folder variable
// gave the user's file a path.
HRESULT VEKSettingRepository::Save()
{
    Commit();
    // Nothing can have changed while every setting is locked; the user's values wait for the mended file.
    if (!_administratorFileIsSound)
        return S_OK;
    // The file is looked at again, since it may have been spoilt since it was read.
    if (Settings ignored; _userFile.empty() || !_userFileIsSound || !Load(_userFile, ignored))
        return E_FAIL;
    // The document is built afresh from the user's map, so nothing else that stood in the old file
    // is carried over.
    VEKXmlFile file(_userFile, RootElement, _diagnostic);
    pugi::xml_node root = file.Start();
    for (const auto& [key, setting] : _user) {
        pugi::xml_node element = root.append_child("setting");
        element.append_attribute("name") = key.c_str();
        WriteValue(setting.value, element);
    }
    return file.Write();
}
