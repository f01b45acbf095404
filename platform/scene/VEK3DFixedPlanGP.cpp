#include <scene/VEK3DFixedPlanGP.h>

#include <scene/VEKRender.h>

void VEK3DFixedPlanGP::ImmediateDraw(VEKRender& render, const VEKViewpoint*, const VEKViewport*)
{
    const float halfSide = _size / 2 * render.GetMMFromModelRatio(_origin);
    const VEKMathVectorf u = _first * halfSide;
    const VEKMathVectorf v = _second * halfSide;
    const VEKMathPointf outline[] = {_origin - u - v, _origin + u - v, _origin + u + v, _origin - u + v,
                                     _origin - u - v};
    render.DrawPolyline(outline);
}
