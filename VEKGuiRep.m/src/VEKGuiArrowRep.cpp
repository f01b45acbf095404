/*
 * Puts one arrow primitive, tied to the given indicator data, into the representation, and refuses
 * before changing anything when the representation already holds a primitive.
 */
#include "VEKGuiArrowRep.h"

#include "Failure.h"
#include "VEKGuiArrowGP.h"

#include <quorlith/feedback/VEKGuiGraphicAttributeSet.h>

VEK_IMPLEMENT_COMPONENT(VEKGuiArrowRep, VEK3DCustomRep);

HRESULT VEKGuiArrowRep::Build(VEKGuiIndicatorData* data, const VEKGuiGraphicAttributeSet& attributes)
{
    const auto arrow = VEKMake<VEKGuiArrowGP>();
    if (!arrow || GetGPSize() > 0)
        return Failure(ClassName());
    arrow->SetData(data);
    AddGP(arrow, attributes.graphicAttributes);
    SetBoundingElement(ScreenSizedBounds());
    return S_OK;
}
