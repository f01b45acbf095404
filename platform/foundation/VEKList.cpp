#include <foundation/VEKList.h>

#include <foundation/VEKError.h>

void VEKRaiseBadPosition(int position, int size)
{
    throw VEKError("Position " + std::to_string(position) + " is outside 1 to " + std::to_string(size) + ".");
}
