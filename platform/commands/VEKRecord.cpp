/*
 * Keeps one record for the process and a flag that decides whether callers get its address or
 * null; switching the flag leaves the record's contents alone.
 */
#include <commands/VEKRecord.h>

namespace {

VEKRecord mainRecord;
bool mainIsAvailable = true;

} // namespace

VEKRecord* VEKRecord::GetMain()
{
    return mainIsAvailable ? &mainRecord : nullptr;
}

void VEKRecord::SetMainAvailable(bool available)
{
    mainIsAvailable = available;
}

void VEKRecord::GetSoftwareRecordLevel(const char* name, int* oLevel) const
{
    const auto found = _levels.find(name);
    *oLevel = found == _levels.end() ? 0 : found->second;
}
