/*
 * Keeps one grid display flag for the whole process, off until it is set.
 */
#include <quorlith/workbench/GridDisplay.h>

namespace {

VEKBoolean gridDisplay = VEKFalse;

} // namespace

VEKBoolean IsGridDisplayOn()
{
    return gridDisplay;
}

void SetGridDisplayOn()
{
    gridDisplay = VEKTrue;
}

void SetGridDisplayOff()
{
    gridDisplay = VEKFalse;
}
