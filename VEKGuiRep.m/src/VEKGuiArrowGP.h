#pragma once

#include "VEKGuiIndicatorData.h"

#include <scene/VEKDynamicGP.h>

/// The arrow of an old-style indicator: a stub out of the box, a leader, and an open head on the anchor.
class VEKGuiArrowGP final : public VEKDynamicGP
{
    VEK_DECLARE_CLASS(VEKGuiArrowGP);

    void SetData(VEKGuiIndicatorData* data) { _data = VEKShare(data); }

    void ImmediateDraw(VEKRender& render, const VEKViewpoint* viewpoint, const VEKViewport* viewport) override;

private:
    VEKRef<VEKGuiIndicatorData> _data;
};
