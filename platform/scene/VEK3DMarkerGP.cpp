/*
 * Draws a marker by passing the whole primitive to the render.
 */
#include <scene/VEK3DMarkerGP.h>

#include <scene/VEKRender.h>

void VEK3DMarkerGP::Draw(VEKRender& render)
{
    render.DrawMarker(*this);
}
