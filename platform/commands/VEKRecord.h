#pragma once

#include <foundation/Export.h>

#include <map>
#include <string>

/// The recorder of the user's actions. A record carries, for each family of behaviours, the software level that it
/// was made with.
class VEK_API VEKRecord
{
public:
    enum Mode
    {
        Off = 0,
        Capture = 1,
        Replay = 2,
    };

    /// Null only in a host that runs without a recorder.
    static VEKRecord* GetMain();
    static void SetMainAvailable(bool available);

    Mode RecordMod() const { return _mode; }
    bool IsCapture() const { return _mode == Capture; }
    bool IsReplay() const { return _mode == Replay; }

    /// The levels are kept, so that what was captured can be replayed.
    void SetMode(Mode mode) { _mode = mode; }

    /// A level that the record lacks reads 0.
    void GetSoftwareRecordLevel(const char* name, int* oLevel) const;
    void SetSoftwareRecordLevel(const char* name, int level) { _levels[name] = level; }

private:
    Mode _mode = Off;
    std::map<std::string, int, std::less<>> _levels;
};
