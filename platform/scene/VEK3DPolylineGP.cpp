/*
 * Draws the chain by passing just its points to the render.
 */
#include <scene/VEK3DPolylineGP.h>

#include <scene/VEKRender.h>

void VEK3DPolylineGP::Draw(VEKRender& render)
{
    render.DrawPolyline(_points);
}
