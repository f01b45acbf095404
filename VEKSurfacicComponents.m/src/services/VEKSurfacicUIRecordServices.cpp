#include <quorlith/services/VEKSurfacicUIRecordServices.h>

#include <commands/VEKRecord.h>

#include <cstdio>

namespace {

/// Below every level in use, so that the first stamp is always written.
constexpr int nothingStamped = -421;

void PrintApart(const VEKUnicodeString& line)
{
    std::printf("\n%s\n\n", line.CStr());
}

} // namespace

int VEKSurfacicUIRecordServices::_RecordLevel = 0;
int VEKSurfacicUIRecordServices::_HigherStoredLevel = nothingStamped;
VEKListValVEKUnicodeString VEKSurfacicUIRecordServices::_ListOfWarnings;

int VEKSurfacicUIRecordServices::GetRecordLevel(const char* name, int minimum, VEKBoolean& oReplaying)
{
    return ReadReplayedLevel(name, oReplaying) && _RecordLevel >= minimum ? _RecordLevel : 0;
}

HRESULT VEKSurfacicUIRecordServices::SetRecordLevel(const char* name, int level, VEKBoolean& oCapturing)
{
    VEKRecord* record = VEKRecord::GetMain();
    oCapturing = record && record->IsCapture();
    _RecordLevel = oCapturing ? level : 0;
    if (!oCapturing)
        return E_FAIL;

    if (level > _HigherStoredLevel) {
        record->SetSoftwareRecordLevel(name, level);
        _HigherStoredLevel = level;
    }
    return S_OK;
}

HRESULT VEKSurfacicUIRecordServices::SetRecordWarning(const char* name, int level, const char* text,
                                                      VEKBoolean& oReplaying)
{
    if (!ReadReplayedLevel(name, oReplaying))
        return E_FAIL;
    if (_RecordLevel >= level) {
        PrintApart("SetRecordWarning ======> IsRecordInReplayMode = VEKFalse");
        return S_OK;
    }

    const VEKUnicodeString warning = VEKUnicodeString("SetRecordWarning : ") + text + " : for " + name +
                                     ", the level (= " + VEKUnicodeString::FromNumber(_RecordLevel) +
                                     " ) is not the last level you have to record this PVK";
    if (!_ListOfWarnings.Contains(warning)) {
        _ListOfWarnings.Append(warning);
        PrintApart(warning);
    }
    return S_OK;
}

/// Leaves the level in _RecordLevel, and answers whether a record is being replayed.
bool VEKSurfacicUIRecordServices::ReadReplayedLevel(const char* name, VEKBoolean& oReplaying)
{
    const VEKRecord* record = VEKRecord::GetMain();
    oReplaying = record && record->IsReplay();
    _RecordLevel = 0;
    if (oReplaying)
        record->GetSoftwareRecordLevel(name, &_RecordLevel);
    return oReplaying;
}
