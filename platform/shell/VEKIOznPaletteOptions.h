#pragma once

#include <shell/VEKCommandHeader.h>

VEK_DECLARE_HANDLE(VEKIOznPaletteOptions);

/// Says what the palette shows while a command runs.
class VEK_API VEKIOznPaletteOptions : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIOznPaletteOptions, VEKBaseUnknown);

    /// The headers belong to the header list.
    virtual VEKListPtrVEKCommandHeader GetPaletteOptions() = 0;
};
