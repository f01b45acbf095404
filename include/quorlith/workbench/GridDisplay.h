#pragma once

#include <foundation/Types.h>
#include <quorlith/Export.h>

/// One flag for the process, off at first, through which the commands of sibling libraries agree on showing the grid.
QUORLITH_API VEKBoolean IsGridDisplayOn();
QUORLITH_API void SetGridDisplayOn();
QUORLITH_API void SetGridDisplayOff();
