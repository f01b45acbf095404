#pragma once

#include <math/VEKMathPoint.h>
#include <scene/VEK3DCustomRep.h>

class VEKGuiGraphicAttributeSet;
class VEKMathAxis;
class VEKMathPlane;
class VEKUnicodeString;

/// Draws an axis system or a plane as named arrows of a constant size, with an optional label at their origin.
class VEKGuiAxisRep final : public VEK3DCustomRep
{
    VEK_DECLARE_CLASS(VEKGuiAxisRep);

    HRESULT BuildAxis(const VEKMathAxis& axis, const VEKGuiGraphicAttributeSet& attributes,
                      const VEKUnicodeString& label);
    HRESULT BuildPlane(const VEKMathPlane& plane, const VEKGuiGraphicAttributeSet& attributes,
                       const VEKUnicodeString& label);

private:
    struct NamedDirection
    {
        const char* name;
        VEKMathVector direction;
    };

    HRESULT Build(const VEKMathPoint& origin, std::initializer_list<NamedDirection> arrows,
                  const VEKGuiGraphicAttributeSet& attributes, const VEKUnicodeString& label);
};
