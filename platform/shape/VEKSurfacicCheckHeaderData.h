#pragma once

#include <foundation/Types.h>

/// What a part remembers of its flat display.
struct VEKSurfacicCheckHeaderData
{
    enum Mode
    {
        NoMode = 0,
        NoBackground = 1,
        UnpickableLowlightBackground = 2,
        UnpickableBackground = 3,
        LowlightBackground = 4,
        PickableVisibleBackground = 5
    };

    VEKBoolean locked = VEKFalse; ///< Whether the viewpoint is locked.
    int mode = NoMode;

    void Init() { *this = {}; }
};
