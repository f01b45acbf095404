#pragma once

#include <scene/VEK3DCustomRep.h>

class VEKGuiGraphicAttributeSet;
class VEKGuiIndicatorData;
class VEKPixelImage;
class VEKUnicodeString;

/// Holds the box of an old-style indicator.
class VEKGuiIndicatorRep final : public VEK3DCustomRep
{
    VEK_DECLARE_CLASS(VEKGuiIndicatorRep);

    /// The image may be null. Fails without data, and the second time.
    HRESULT Build(VEKGuiIndicatorData* data, VEKPixelImage* image, const VEKUnicodeString& text,
                  const VEKGuiGraphicAttributeSet& attributes);
};
