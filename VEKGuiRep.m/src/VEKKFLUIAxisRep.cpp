/*
 * Runs both builds through one template, which prepares the model and the arrow child and leaves
 * only the drawing call to each public method.
 */
#include "VEKKFLUIAxisRep.h"

#include "Failure.h"
#include "VEKGuiAxisRep.h"

VEK_IMPLEMENT_COMPONENT(VEKKFLUIAxisRep, VEKKFLUIRep);

template <class Draw>
HRESULT VEKKFLUIAxisRep::Build(Draw draw)
{
    if (const HRESULT result = MakeModel(); FAILED(result))
        return result;
    // The child is made after the model, whose failure ends the build first.
    auto* arrows = MakeChild<VEKGuiAxisRep>();
    if (!arrows)
        return Failure(ClassName());
    arrows->SetPickMode(VEKRep::Unpickable);
    const HRESULT result = draw(*arrows);
    // The arrows join the ISO last, so a failed drawing is not added to it.
    return FAILED(result) ? result : AddToISO();
}

HRESULT VEKKFLUIAxisRep::BuildAxis(const VEKMathAxis& axis, const VEKUnicodeString& label,
                                   const VEKGuiGraphicAttributeSet& attributes)
{
    return Build([&](VEKGuiAxisRep& arrows) { return arrows.BuildAxis(axis, attributes, label); });
}

HRESULT VEKKFLUIAxisRep::BuildPlane(const VEKMathPlane& plane, const VEKUnicodeString& label,
                                    const VEKGuiGraphicAttributeSet& attributes)
{
    return Build([&](VEKGuiAxisRep& arrows) { return arrows.BuildPlane(plane, attributes, label); });
}
