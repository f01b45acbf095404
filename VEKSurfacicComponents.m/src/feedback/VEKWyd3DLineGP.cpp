/*
 * Draws one line of constant size on the screen, with lengths in millimetres that are turned into
 * model units at the origin. With a single direction the line starts at the origin; with two, the
 * first only leads to the middle of the line, which is then drawn along the second.
 */
#include <quorlith/feedback/VEKWyd3DLineGP.h>

#include "ScreenSized.h"

VEKWyd3DLineGP::VEKWyd3DLineGP(const VEKMathPoint& point, const VEKMathDirection& direction, float length)
    : _origin(point), _firstVector(direction), _firstLength(length)
{}

VEKWyd3DLineGP::VEKWyd3DLineGP(const VEKMathPoint& point, const VEKMathDirection& firstDirection, float firstLength,
                               const VEKMathDirection& secondDirection, float secondLength)
    : _origin(point), _firstVector(firstDirection), _secondVector(VEKMathVectorf(secondDirection)),
      _firstLength(firstLength), _halfSecondLength(secondLength / 2)
{}

void VEKWyd3DLineGP::ImmediateDraw(VEKRender& render, const VEKViewpoint* viewpoint, const VEKViewport*)
{
    const auto* view = VEKQuery<VEK3DViewpoint>(viewpoint);
    if (!view)
        return;
    const float millimetre = render.GetMMFromModelRatio(_origin);
    const VEKMathPointf end = _origin + OnScreen(_firstVector * (millimetre * _firstLength), *view);
    VEKMathPointf segment[] = {_origin, end};
    if (_secondVector) {
        // A second length of 4 gives 2 mm on either side of the end point. OnScreen drops the
        // depth, so a line along the sight shrinks to a point.
        const VEKMathVectorf half = OnScreen(*_secondVector * (millimetre * _halfSecondLength), *view);
        segment[0] = end - half;
        segment[1] = end + half;
    }
    render.DrawLines(segment);
}
