#pragma once

#include <foundation/VEKList.h>
#include <quorlith/Export.h>

/// Keeps old records replayable. A record is stamped with the level of the behaviour it was captured with; at replay a
/// caller reads that level and falls back to the older behaviour when it must.
///
/// Callers stamp first, then read, and warn when they fall back.
class QUORLITH_API VEKSurfacicUIRecordServices
{
public:
    /// The replayed record's level when it is at least the minimum; otherwise, and outside a replay, 0.
    static int GetRecordLevel(const char* name, int minimum, VEKBoolean& oReplaying);

    /// Stamps the record being captured, unless a level as high has been stamped, under whatever name, since the
    /// library was loaded. E_FAIL outside a capture.
    static HRESULT SetRecordLevel(const char* name, int level, VEKBoolean& oCapturing);

    /// Says on standard output, once for each distinct warning, that the replayed record is older than that level.
    /// E_FAIL outside a replay.
    static HRESULT SetRecordWarning(const char* name, int level, const char* text, VEKBoolean& oReplaying);

private:
    static bool ReadReplayedLevel(const char* name, VEKBoolean& oReplaying);

    // NOLINTBEGIN(bugprone-reserved-identifier): the members' exported names
    static int _RecordLevel;
    static int _HigherStoredLevel;
    static VEKListValVEKUnicodeString _ListOfWarnings;
    // NOLINTEND(bugprone-reserved-identifier)
};
