#include <shape/VEKYekJournaling.h>

namespace {

bool isOpen = false;
VEKListValVEKUnicodeString lines;

} // namespace

void VEKYekJournaling::ForceOpenLog()
{
    isOpen = true;
}

void VEKYekJournaling::RemiseAJourEtatLog()
{
    isOpen = false;
}

void VEKYekJournaling::Write(const VEKUnicodeString& line)
{
    if (isOpen)
        lines.Append(line);
}

VEKListValVEKUnicodeString VEKYekJournaling::TakeLines()
{
    return std::exchange(lines, {});
}
