#pragma once

#include "ShownRep.h"

/// The entry that shows an axis system or a plane as named arrows. It cannot be picked.
class VEKKFLUIAxisRep final : public ShownRep
{
    VEK_DECLARE_CLASS(VEKKFLUIAxisRep);

    using ShownRep::ShownRep;

    HRESULT BuildAxis(const VEKMathAxis& axis, const VEKUnicodeString& label,
                      const VEKGuiGraphicAttributeSet& attributes);
    HRESULT BuildPlane(const VEKMathPlane& plane, const VEKUnicodeString& label,
                       const VEKGuiGraphicAttributeSet& attributes);

private:
    template <class Draw>
    HRESULT Build(Draw draw);
};
