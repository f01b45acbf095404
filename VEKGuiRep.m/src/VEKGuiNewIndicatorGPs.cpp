/*
 * Passes each label primitive's drawing on to the shared layout data.
 */
#include "VEKGuiNewIndicatorGPs.h"

#define IMPLEMENT_LABEL_PRIMITIVE(Class, part) VEK_IMPLEMENT_COMPONENT(Class, VEKDynamicGP);
LABEL_PRIMITIVES(IMPLEMENT_LABEL_PRIMITIVE)

void LabelPartGP::ImmediateDraw(VEKRender& render, const VEKViewpoint* viewpoint, const VEKViewport*)
{
    if (!_data)
        return;
    // A name's position goes into the part number: feature 3 asks for part 103.
    if (_part == VEKGuiNewIndicatorData::FeatureName)
        _data->DrawPart(render, viewpoint, _part + _feature, 0, 0);
    else
        _data->DrawPart(render, viewpoint, _part, _feature, _feature);
}
