#pragma once

#include "VEKKFLUIShapeRep.h"

class VEKWyd3DISO;

/// The highlight of a curve with three arrows that show its orientation. The arrows stand by themselves in the current
/// editor's interactive set: they are highlighted with the curve, but not hidden with it.
class VEKKFLUICurveArrowsRep final : public VEKKFLUIShapeRep
{
public:
    VEKKFLUICurveArrowsRep(VEKCommand* father, VEKISO* iso, VEK4x4Matrix* matrix, VEKViewer* viewer);

    using VEKKFLUIShapeRep::SetHighlightMode;

    /// The mode is a CurveMode. Arrows fail on a body that is no curve.
    HRESULT Build(const VEKBody* body, const VEKListPtrVEKCell* excluded, const VEKUnicodeString& text,
                  const VEKGuiGraphicAttributeSet& attributes, int mode);

    void RequestDelayedDestruction() override;
    HRESULT SetHighlightMode(VEKBoolean highlight) override;

private:
    HRESULT BuildArrows(const VEKBody* body, const VEKGuiGraphicAttributeSet& attributes);

    VEKRef<VEKWyd3DISO> _arrows;
    VEKWeak<VEKISO> _editorSet;
};
