/*
 * Checks that both screen ratios give model units per unit of screen length, by zooming and by
 * measuring projected lengths.
 */
#include <scene/VEKRecordingRender.h>

#include <gtest/gtest.h>

namespace {

// Screen-sized feedback multiplies its millimetres by these ratios; the inverse would shrink it as the user zooms in.
TEST(ScreenRatios, AreModelUnitsPerMillimetreAndPerPixel)
{
    VEK3DViewpoint viewpoint;
    const VEKViewport viewport;
    const VEKMathPointf target = viewpoint.GetTarget();
    const float unitsPerMillimetre = VEKRecordingRender(viewpoint, viewport).GetMMFromModelRatio(target);
    // Half the distance shows everything twice as large, so a millimetre covers half as many model
    // units.
    viewpoint.SetFocusDistance(viewpoint.GetFocusDistance() / 2);
    const VEKRecordingRender zoomedIn(viewpoint, viewport);
    EXPECT_FLOAT_EQ(zoomedIn.GetMMFromModelRatio(target), unitsPerMillimetre / 2);

    const auto pixelsAcross = [&](float length) {
        const VEKMathPointf end = target + viewpoint.GetRightDirection() * length;
        return viewpoint.ToPixel(end, viewport).x - viewpoint.ToPixel(target, viewport).x;
    };
    EXPECT_FLOAT_EQ(pixelsAcross(10 * zoomedIn.GetPixelFromModelRatio(target)), 10);
    // One millimetre's worth of model units gives some number of pixels; times the millimetres per
    // pixel, that must be 1 again.
    EXPECT_FLOAT_EQ(pixelsAcross(zoomedIn.GetMMFromModelRatio(target)) * VEKViewport::MMPerPixel, 1);
}

} // namespace
