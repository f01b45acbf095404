/*
 * Converts directions between the model and a stretched screen, and chooses text anchors and
 * backgrounds, for the primitives that keep a constant size on the screen.
 */
#include "ScreenSized.h"

#include <foundation/VEKSysSettingRepository.h>
#include <quorlith/feedback/StretchCorrectVector.h>

VEKMathVectorf OnScreen(VEKMathVectorf vector, const VEK3DViewpoint& view)
{
    // The up component is divided by the stretch, the right one kept and the depth dropped: at a
    // stretch of 2, 3 right and 4 up become 3 right and 2 up.
    StretchCorrectVector(vector, view.GetStretch(), view.GetUpDirection(), view.GetRightDirection(), 0);
    return vector;
}

VEKMathVectorf AsSeenStretched(const VEKMathVectorf& vector, const VEK3DViewpoint& view)
{
    if (view.GetStretch() == 1)
        return vector;
    const VEKMathVectorf across = view.GetRightDirection() * vector.Dot(view.GetRightDirection());
    return VEKMathDirectionf(vector - across + across / view.GetStretch());
}

VEKAnchorPoint AnchorToward(double x, double y)
{
    if (x == 1)
        return VEKMiddleLeft;
    if (x == -1)
        return VEKMiddleRight;
    if (y == 1)
        return VEKBottomCenter;
    if (y == -1)
        return VEKTopCenter;
    // The tests above are exact, so a slightly tilted direction gets a corner here. A pair of
    // zeros ends at VEKTopRight.
    if (x > 0)
        return y > 0 ? VEKBottomLeft : VEKTopLeft;
    return x < 0 && y > 0 ? VEKBottomRight : VEKTopRight;
}

bool AreTagsTransparent()
{
    // Stays 0, which means an opaque background, when the repository is not found.
    int mode = 0;
    if (const auto* settings = VEKSysSettingRepository::GetRepository("WyndrelGlobalUserSettings"))
        settings->ReadAttr("3DTagsTransparentBackgroundMode", &mode);
    return mode == 1;
}
