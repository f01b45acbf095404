#pragma once

#include <quorlith/Export.h>
#include <shell/VEKIOznPaletteOptions.h>

/// The base of a command's palette options. It offers one hidden header, the place of its agents' dialogs.
class QUORLITH_API VEKSurfacicUIPaletteOptionsAdapter : public VEKIOznPaletteOptions
{
public:
    VEKSurfacicUIPaletteOptionsAdapter();
    ~VEKSurfacicUIPaletteOptionsAdapter() override;

    VEKListPtrVEKCommandHeader GetPaletteOptions() override;
};
