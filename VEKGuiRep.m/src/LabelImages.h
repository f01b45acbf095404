#pragma once

#include "ScreenDrawing.h"

/// The images that all feature labels share. Once read they last as long as the library.
struct LabelImages
{
    /// The colour of the little arrows' files, which a label replaces by its own.
    static constexpr VEKColor ArrowInk{34, 34, 34};

    static const LabelImages& Get();

    /// Reads those that are still missing.
    static void Load();

    /// The icon of that name, scaled to fit a label's disc; none when its file is missing or unreadable.
    static VEKRef<VEKPixelImage> GetIcon(const VEKString& name);

    ScreenIcon rightArrow;
    ScreenIcon leftArrow;
    ScreenIcon remove;
    ScreenIcon replace;
    ScreenIcon highlightedRemove;
    ScreenIcon highlightedReplace;
};
