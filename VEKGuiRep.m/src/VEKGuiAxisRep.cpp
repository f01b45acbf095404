/*
 * Turns an axis system or a plane into named arrows that start at its origin. Both entry points
 * only choose the directions and their names; the common builder adds the label's box first, if
 * there is a label, and then one arrow for each direction, all with the same graphic attributes.
 */
#include "VEKGuiAxisRep.h"

#include "Failure.h"
#include "VEKGuiIndicatorGP.h"

#include <quorlith/feedback/VEKGuiGraphicAttributeSet.h>

#include <math/VEKMathAxis.h>
#include <math/VEKMathPlane.h>
#include <scene/VEK3DFixedArrowGP.h>

VEK_IMPLEMENT_COMPONENT(VEKGuiAxisRep, VEK3DCustomRep);

namespace {

// In millimetres of the screen.
constexpr int ArrowLength = 15;
constexpr int HeadLength = 5;
constexpr int BaseGap = 0;

} // namespace

HRESULT VEKGuiAxisRep::BuildAxis(const VEKMathAxis& axis, const VEKGuiGraphicAttributeSet& attributes,
                                 const VEKUnicodeString& label)
{
    return Build(axis.GetOrigin(),
                 {{"X", axis.GetFirstDirection()}, {"Y", axis.GetSecondDirection()}, {"Z", axis.GetThirdDirection()}},
                 attributes, label);
}

// The two directions in the plane are named X and Y; its normal gets no arrow.
HRESULT VEKGuiAxisRep::BuildPlane(const VEKMathPlane& plane, const VEKGuiGraphicAttributeSet& attributes,
                                  const VEKUnicodeString& label)
{
    return Build(plane.GetOrigin(), {{"X", plane.GetFirstDirection()}, {"Y", plane.GetSecondDirection()}}, attributes,
                 label);
}

HRESULT VEKGuiAxisRep::Build(const VEKMathPoint& origin, std::initializer_list<NamedDirection> arrows,
                             const VEKGuiGraphicAttributeSet& attributes, const VEKUnicodeString& label)
{
    if (!label.IsEmpty()) {
        const auto box = VEKMake<VEKGuiIndicatorGP>();
        // The box is made without data, and SetAnchor creates the data it needs. Without that call
        // the box would have no position and would draw nothing.
        if (!box || FAILED(box->SetAnchor(origin)))
            return Failure(ClassName());
        box->SetFrame(attributes.outerBox);
        box->SetText(label);
        AddGP(box, attributes.graphicAttributes);
    }
    for (const auto& [name, direction] : arrows) {
        const auto arrow = VEKMake<VEK3DFixedArrowGP>(VEKMathPointf(origin), VEKMathDirectionf(direction), ArrowLength,
                                                      HeadLength, BaseGap);
        if (!arrow)
            return Failure(ClassName());
        arrow->AssociateText(name);
        AddGP(arrow, attributes.graphicAttributes);
    }
    return S_OK;
}
