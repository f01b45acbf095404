/*
 * Builds the pieces of a feature label, each as a representation filled with one or several
 * primitives and their graphic attributes. Each build ends in ReplacePrimitives, which empties the
 * representation before it adds anything, so a piece can be built again in place. The colours set
 * here are those of a label at rest; Blend later recolours a primitive in place, by its rank. The
 * primitives are given the same layout data, so the pieces stay aligned with each other.
 */
#include "VEKGuiNewIndicatorReps.h"

#include "BlendFeedbackColour.h"
#include "Failure.h"
#include "VEKGuiNewIndicatorGPs.h"

#include <quorlith/feedback/VEKGuiGraphicAttributeSet.h>

#define IMPLEMENT_LABEL_REPRESENTATION(Class) VEK_IMPLEMENT_COMPONENT(Class, VEK3DCustomRep);
LABEL_REPRESENTATIONS(IMPLEMENT_LABEL_REPRESENTATION)

namespace {

/// The geometry shows faintly through the first section.
constexpr float FirstSectionTransparency = 0.3F;

// Takes the attributes by value, so that several blends can start from one record without changing
// it.
VEKGraphicAttributeSet Blended(VEKGraphicAttributeSet attributes, unsigned colorIndex, float factor,
                               float transparency = Opaque)
{
    BlendFeedbackColour(colorIndex, factor, transparency, attributes);
    return attributes;
}

// Blends with the colour the attributes already have, so only the factor makes a difference.
VEKGraphicAttributeSet Faded(const VEKGraphicAttributeSet& attributes, float factor)
{
    return Blended(attributes, attributes.GetColor(), factor);
}

VEKGraphicAttributeSet InTextColor(VEKGraphicAttributeSet attributes)
{
    attributes.SetColor(VEKColorMap::Label);
    return attributes;
}

} // namespace

void LabelPartRep::Blend(int rank, unsigned colorIndex, float factor)
{
    // A rank without a primitive is ignored, so a piece not built yet can be blended without harm.
    if (VEKGraphicAttributeSet* attributes = GetGPAttribute(rank))
        BlendFeedbackColour(colorIndex, factor, Opaque, *attributes);
}

HRESULT LabelPartRep::ReplacePrimitives(std::initializer_list<Primitive> primitives)
{
    // Takes the first primitive each time, since the ranks shift down after a removal.
    while (GetGPSize() > 0)
        RemoveGP(GetGP(0));
    for (const auto& [primitive, attributes] : primitives) {
        // A null primitive ends the build with the former ones already gone and the bounds not
        // set.
        if (!primitive)
            return Failure(IsA());
        AddGP(primitive, attributes);
    }
    SetBoundingElement(ScreenSizedBounds());
    return S_OK;
}

template <class Class>
HRESULT LabelPartRep::BuildRaised(VEKGuiNewIndicatorData* data, VEKGuiGraphicAttributeSet& attributes, int feature)
{
    if (!data)
        return Failure(IsA());
    // This changes the caller's record, so two builds from the same record raise its priority by
    // 2.
    attributes.graphicAttributes.IncreasePriority(1);
    return ReplacePrimitives({{VEKMake<Class>(data, feature), attributes.graphicAttributes}});
}

HRESULT VEKGuiNewArrowRep::BuildPrimitives(VEKGuiNewIndicatorData* data, VEKGuiGraphicAttributeSet& attributes, int)
{
    return ReplacePrimitives(
        {{VEKMake<VEKGuiNewArrowGP>(data, 0), Faded(attributes.graphicAttributes, LabelAtRest.arrow)}});
}

HRESULT VEKGuiNewIndicatorRep::BuildPrimitives(VEKGuiNewIndicatorData* data, VEKGuiGraphicAttributeSet& attributes, int)
{
    if (!data)
        return Failure(ClassName());
    const VEKGraphicAttributeSet& base = attributes.graphicAttributes;
    // The order is binding. The left inner part comes first because drawing it lays out the label
    // for the others, and FirstTextPrimitive and OutlinePrimitive count on the first text at rank
    // 2 and the outline at rank 4.
    return ReplacePrimitives({
        {VEKMake<VEKGuiNewIndicatorLeftInnerGP>(data, 0),
         Blended(base, VEKColorMap::LabelBackground, FullColour, FirstSectionTransparency)},
        {VEKMake<VEKGuiNewIndicatorRightInnerGP>(data, 0), Blended(base, attributes.secondColor, FullColour)},
        {VEKMake<VEKGuiNewIndicatorFirstTextGP>(data, 0), Blended(base, VEKColorMap::Label, LabelAtRest.firstText)},
        {VEKMake<VEKGuiNewIndicatorSecondTextGP>(data, 0), InTextColor(base)},
        {VEKMake<VEKGuiNewIndicatorOutterGP>(data, 0), Faded(base, LabelAtRest.outline)},
    });
}

HRESULT VEKGuiNewLittleArrowRep::BuildPrimitives(VEKGuiNewIndicatorData* data, VEKGuiGraphicAttributeSet& attributes,
                                                 int)
{
    const HRESULT result = BuildRaised<VEKGuiNewLittleArrowGP>(data, attributes, 0);
    // The blend needs the primitive to be in place at rank 0, so it follows a successful build.
    if (SUCCEEDED(result))
        Blend(OnlyPrimitive, attributes.graphicAttributes.GetColor(), LittleArrowAtRest);
    return result;
}

HRESULT VEKGuiNewFeatureNameRep::BuildPrimitives(VEKGuiNewIndicatorData* data, VEKGuiGraphicAttributeSet& attributes,
                                                 int feature)
{
    if (!data)
        return Failure(ClassName());
    return ReplacePrimitives(
        {{VEKMake<VEKGuiNewFeatureNameGP>(data, feature), InTextColor(attributes.graphicAttributes)}});
}

HRESULT VEKGuiNewRemoveRep::BuildPrimitives(VEKGuiNewIndicatorData* data, VEKGuiGraphicAttributeSet& attributes,
                                            int feature)
{
    return BuildRaised<VEKGuiNewRemoveGP>(data, attributes, feature);
}

HRESULT VEKGuiNewReplaceRep::BuildPrimitives(VEKGuiNewIndicatorData* data, VEKGuiGraphicAttributeSet& attributes,
                                             int feature)
{
    return BuildRaised<VEKGuiNewReplaceGP>(data, attributes, feature);
}
