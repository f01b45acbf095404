#pragma once

#include <shell/VEKCheckHeader.h>

/// The check button of one of the user's selection filters.
class VEK_API VEKOznSelectionModeHeader : public VEKCheckHeader
{
    VEK_CLASS(VEKOznSelectionModeHeader, VEKCheckHeader);

    /// The application frame makes one header for each, unchecked.
    static constexpr const char* Filters[] = {"USMHFeature", "USMHGeometry", "USMHPoint", "USMHCurve",
                                              "USMHSurface", "USMHVolume",   "USMHCloud"};

    explicit VEKOznSelectionModeHeader(const VEKString& id) : VEKCheckHeader(id) {}

    /// The listed header of that identifier, when it is a selection filter.
    static VEKOznSelectionModeHeader* Find(const VEKString& id)
    {
        return VEKQuery<VEKOznSelectionModeHeader>(GetHeaderFromList(id));
    }
};
