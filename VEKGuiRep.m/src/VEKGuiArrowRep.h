#pragma once

#include <scene/VEK3DCustomRep.h>

class VEKGuiGraphicAttributeSet;
class VEKGuiIndicatorData;

/// Holds the arrow of an old-style indicator.
class VEKGuiArrowRep final : public VEK3DCustomRep
{
    VEK_DECLARE_CLASS(VEKGuiArrowRep);

    /// Fails the second time.
    HRESULT Build(VEKGuiIndicatorData* data, const VEKGuiGraphicAttributeSet& attributes);
};
