/*
 * Adds three arrow heads along a curve to the highlight of its body. The body goes through the
 * base class, while the arrows get an element of their own in the current editor's set, taken at
 * construction. Because the base class does not handle that element, highlighting and destruction
 * are overridden to treat the arrows first and then pass the call on.
 */
#include "VEKKFLUICurveArrowsRep.h"

#include <quorlith/feedback/VEKWyd3DISO.h>
#include <quorlith/feedback/VEKWydFixedArrowGP.h>

#include <math/VEKMathDirection.h>
#include <scene/VEK3DCustomRep.h>
#include <scene/VEKISO.h>
#include <shape/VEKPyvUtilitiesBody.h>
#include <shell/VEKFrmEditor.h>

namespace {

constexpr double ArrowRatios[] = {0.25, 0.5, 0.75};

// In millimetres of the screen: a head alone, a little ahead of its point on the curve.
constexpr int TipDistance = 8;
constexpr int HeadLength = 5;
constexpr int ShaftLength = 0;

constexpr int StretchAboutOrigin = 1;
constexpr int CorrectDirection = 1;

} // namespace

VEKKFLUICurveArrowsRep::VEKKFLUICurveArrowsRep(VEKCommand* father, VEKISO* iso, VEK4x4Matrix* matrix, VEKViewer* viewer)
    : VEKKFLUIShapeRep(father, iso, matrix, viewer)
{
    // Without a current editor the set stays empty, and arrows cannot be shown.
    if (const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor())
        _editorSet = editor->GetISO();
}

HRESULT VEKKFLUICurveArrowsRep::Build(const VEKBody* body, const VEKListPtrVEKCell* excluded,
                                      const VEKUnicodeString& text, const VEKGuiGraphicAttributeSet& attributes,
                                      int mode)
{
    // A mode below CurveAndArrows gives the body alone, and one from ArrowsOnly up leaves the body
    // out. Arrows that already exist are kept, not built a second time.
    const HRESULT result = mode < ArrowsOnly ? BuildBody(body, excluded, text, attributes) : S_OK;
    if (FAILED(result) || mode < CurveAndArrows || _arrows)
        return result;
    return BuildArrows(body, attributes);
}

HRESULT VEKKFLUICurveArrowsRep::BuildArrows(const VEKBody* body, const VEKGuiGraphicAttributeSet& attributes)
{
    const auto bag = VEKMake<VEK3DBagRep>();
    const auto arrows = VEKMake<VEK3DCustomRep>();
    if (!bag || !arrows)
        return E_FAIL;
    for (const double ratio : ArrowRatios) {
        VEKMathDirection tangent;
        VEKMathPoint point;
        const HRESULT result = VEKPyvUtilitiesBody::GetTangentFromBody(body, VEKTangentAtRatio, ratio, tangent, point);
        // The arrows are still local at this point, so a failed tangent leaves no partial set
        // behind and a later build can try again.
        if (FAILED(result))
            return result;
        arrows->AddGP(VEKMake<VEKWydFixedArrowGP>(VEKMathPointf(point), VEKMathDirectionf(tangent), TipDistance,
                                                  HeadLength, ShaftLength, StretchAboutOrigin, CorrectDirection,
                                                  VEKWydFixedArrowGP::Outline),
                      attributes.graphicAttributes);
    }
    bag->AddChild(*arrows);

    _arrows = VEKMake<VEKWyd3DISO>(bag.Get());
    if (!_editorSet)
        return E_FAIL;
    _editorSet->AddElement(_arrows.Get());
    return S_OK;
}

HRESULT VEKKFLUICurveArrowsRep::SetHighlightMode(VEKBoolean highlight)
{
    if (VEK3DRep* rep = _arrows ? _arrows->GetRep() : nullptr) {
        rep->SetHighlightMode(highlight ? 1 : 0);
        if (!_editorSet)
            return E_FAIL;
        // The set has to be told of the change, as the mode was altered on the representation
        // directly.
        _editorSet->UpdateElement(_arrows.Get());
    }
    return VEKKFLUIShapeRep::SetHighlightMode(highlight);
}

void VEKKFLUICurveArrowsRep::RequestDelayedDestruction()
{
    // Emptying the field first makes a repeated request find nothing to remove, while the local
    // reference holds the element until the set has let it go.
    if (const auto arrows = std::exchange(_arrows, nullptr); arrows && _editorSet)
        _editorSet->RemoveElement(arrows.Get());
    VEKKFLUIShapeRep::RequestDelayedDestruction();
}
