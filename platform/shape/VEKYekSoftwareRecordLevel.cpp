#include <shape/VEKYekSoftwareRecordLevel.h>

#include <commands/VEKRecord.h>

void VEKYekSoftwareRecordLevel::SetSoftwareRecordLevel()
{
    if (VEKRecord* record = VEKRecord::GetMain(); record && record->IsCapture())
        record->SetSoftwareRecordLevel(Name, Current);
}

int VEKYekSoftwareRecordLevel::GetSoftwareRecordLevel()
{
    int level = Current;
    if (VEKRecord* record = VEKRecord::GetMain(); record && record->IsReplay())
        record->GetSoftwareRecordLevel(Name, &level);
    return level;
}
