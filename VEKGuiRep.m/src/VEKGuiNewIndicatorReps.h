#pragma once

#include <scene/VEK3DCustomRep.h>

class VEKGuiGraphicAttributeSet;
class VEKGuiNewIndicatorData;

/// One piece of a feature label. Each piece that the user can click is a representation of its own, so that a
/// manipulator can sit on it.
class LabelPartRep : public VEK3DCustomRep
{
public:
    /// Replaces the primitives. The little arrow and the buttons raise the priority of the record they are given, to
    /// be picked before the label they lie on. `feature` is the position that a name or a button stands for.
    virtual HRESULT BuildPrimitives(VEKGuiNewIndicatorData* data, VEKGuiGraphicAttributeSet& attributes,
                                    int feature) = 0;

    /// Blends the colour of the primitive of that rank, if there is one.
    void Blend(int rank, unsigned colorIndex, float factor);

protected:
    struct Primitive
    {
        VEKRef<VEKGraphicPrimitive> primitive;
        VEKGraphicAttributeSet attributes;
    };

    HRESULT ReplacePrimitives(std::initializer_list<Primitive> primitives);

    template <class Class>
    HRESULT BuildRaised(VEKGuiNewIndicatorData* data, VEKGuiGraphicAttributeSet& attributes, int feature);
};

#define LABEL_REPRESENTATIONS(ROW)                                                                                     \
    ROW(VEKGuiNewArrowRep)                                                                                             \
    ROW(VEKGuiNewIndicatorRep)                                                                                         \
    ROW(VEKGuiNewLittleArrowRep)                                                                                       \
    ROW(VEKGuiNewFeatureNameRep)                                                                                       \
    ROW(VEKGuiNewRemoveRep)                                                                                            \
    ROW(VEKGuiNewReplaceRep)

#define DECLARE_LABEL_REPRESENTATION(Class)                                                                            \
    class Class final : public LabelPartRep                                                                            \
    {                                                                                                                  \
        VEK_DECLARE_CLASS(Class);                                                                                      \
        HRESULT BuildPrimitives(VEKGuiNewIndicatorData* data, VEKGuiGraphicAttributeSet& attributes,                   \
                                int feature) override;                                                                 \
    };
LABEL_REPRESENTATIONS(DECLARE_LABEL_REPRESENTATION)
#undef DECLARE_LABEL_REPRESENTATION

/// The ranks of the primitives that change colour: that of a piece with only one, and two of VEKGuiNewIndicatorRep.
inline constexpr int OnlyPrimitive = 0;
inline constexpr int FirstTextPrimitive = 2;
inline constexpr int OutlinePrimitive = 4;
