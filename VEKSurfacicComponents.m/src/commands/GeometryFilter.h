#pragma once

#include <shell/VEKOznSelectionModeHeader.h>

/// The user's filter for geometric elements, which rests while one command starts another. It may be missing.
inline VEKCheckHeader* FindGeometryFilter()
{
    return VEKOznSelectionModeHeader::Find("USMHGeometry");
}
