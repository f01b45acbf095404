/*
 * Turns the draw call round, so that the render receives the primitive itself.
 */
#include <scene/VEKDynamicGP.h>

#include <scene/VEKRender.h>

void VEKDynamicGP::Draw(VEKRender& render)
{
    render.DrawDynamicGP(*this);
}
