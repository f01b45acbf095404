/*
 * Puts one box primitive, filled with the text, the image and the frame setting, into the
 * representation. The box draws from the data it is given, so an arrow built on the same data
 * stays attached to it.
 */
#include "VEKGuiIndicatorRep.h"

#include "Failure.h"
#include "VEKGuiIndicatorGP.h"

#include <quorlith/feedback/VEKGuiGraphicAttributeSet.h>

VEK_IMPLEMENT_COMPONENT(VEKGuiIndicatorRep, VEK3DCustomRep);

HRESULT VEKGuiIndicatorRep::Build(VEKGuiIndicatorData* data, VEKPixelImage* image, const VEKUnicodeString& text,
                                  const VEKGuiGraphicAttributeSet& attributes)
{
    if (!data || GetGPSize() > 0)
        return Failure(ClassName());
    const auto box = VEKMake<VEKGuiIndicatorGP>(data);
    if (!box)
        return Failure(ClassName());
    box->SetText(text);
    box->SetImage(VEKShare(image));
    box->SetFrame(attributes.outerBox);
    AddGP(box, attributes.graphicAttributes);
    SetBoundingElement(ScreenSizedBounds());
    return S_OK;
}
