#pragma once

#include <foundation/Export.h>
#include <foundation/Types.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

class VEKSettingInfo;

/// A setting holds numbers or texts; most hold one number.
struct VEKSettingValue
{
    std::vector<double> numbers = {};
    std::vector<std::string> texts = {};
};

/// A named group of settings, in which the user's values lie over the administrator's (see docs/settings.md).
///
/// A write is seen at once by every reader. `Commit` makes the present values those that `Rollback` returns to, and
/// only `Save` writes the user's file.
class VEK_API VEKSettingRepository
{
public:
    /// Reads the administrator's file and the user's. The name must be plain.
    explicit VEKSettingRepository(std::string_view name);
    VEKSettingRepository(const VEKSettingRepository&) = delete;
    VEKSettingRepository& operator=(const VEKSettingRepository&) = delete;

    /// Null when neither the user nor the administrator has given a value.
    const VEKSettingValue* Find(std::string_view key) const;
    double GetNumber(std::string_view key, double fallBack) const;
    int GetInteger(std::string_view key, int fallBack) const;

    /// Refuses a locked setting and a number that is not finite. While the administrator's file is refused, every
    /// setting is locked, and reads its default.
    HRESULT Write(std::string_view key, VEKSettingValue value);
    HRESULT GetInfo(std::string_view key, VEKSettingInfo* oInfo) const;

    void Commit() { _committed = _user; }
    /// Commits one setting and leaves the others pending.
    void Commit(std::string_view key);
    void Rollback() { _user = _committed; }
    /// Drops the user's values. Like a write, it can be rolled back until it is committed. While the administrator's
    /// file is refused, it drops nothing.
    void Reset();
    /// Commits, then writes the user's file, unless that file could not be understood. While the administrator's
    /// file is refused nothing can have changed, and the user's file is left as it is.
    HRESULT Save();

    /// The last trouble with a file, naming it; empty when there has been none.
    const std::string& GetDiagnostic() const { return _diagnostic; }

private:
    struct Setting
    {
        VEKSettingValue value;
        bool locked = false;
    };
    using Settings = std::map<std::string, Setting, std::less<>>;

    bool IsLocked(std::string_view key) const;
    bool Load(const std::string& path, Settings& oSettings);

    std::string _userFile;
    Settings _administrator;
    Settings _committed;
    Settings _user;
    bool _administratorFileIsSound = true;
    bool _userFileIsSound = true;
    std::string _diagnostic;
};
