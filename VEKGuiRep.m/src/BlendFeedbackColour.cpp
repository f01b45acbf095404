/*
 * Mixes an indexed colour of the current viewer with the label background and writes the result as
 * a true colour with alpha.
 */
#include "BlendFeedbackColour.h"

#include <scene/VEKGraphicAttributeSet.h>
#include <scene/VEKViewer.h>
#include <shell/VEKFrmLayout.h>

void BlendFeedbackColour(unsigned colorIndex, float factor, float transparency, VEKGraphicAttributeSet& attributes)
{
    const VEKViewer* viewer = VEKFrmLayout::FindCurrentViewer();
    if (!viewer)
        return;
    const VEKColor background = viewer->GetVEKColormap().GetColor(VEKColorMap::LabelBackground);
    const VEKColor color = viewer->GetVEKColormap().GetColor(colorIndex);
    // Works in both directions: from 200 to 100 with factor 0.5 gives 150.
    const auto blend = [factor](int from, int to) {
        return static_cast<int>(static_cast<float>(to - from) * factor) + from;
    };

    constexpr int FullAlpha = 255;
    // A transparency of 0.5 gives 255 - 127 = 128. Transparent mode is left off at both extremes,
    // 0 and 255.
    const int alpha = FullAlpha - static_cast<int>(transparency * FullAlpha);
    attributes.SetColor(VEKColorMap::TrueColor);
    attributes.SetColorRGBA(blend(background.red, color.red), blend(background.green, color.green),
                            blend(background.blue, color.blue), alpha);
    attributes.SetTransparentMode(alpha > 0 && alpha < FullAlpha ? 1 : 0);
}
