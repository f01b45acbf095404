/*
 * Defines the primitives of a feature label, which behave alike and differ only in the part they
 * ask for. The part and the feature position are fixed at construction, and each drawing call
 * forwards them to the layout data. As the geometry stays in that data, a primitive has nothing of
 * its own to update when the label moves or its text changes. One table of classes and parts
 * generates the declarations here and the component implementations in the source file.
 */
#pragma once

#include "VEKGuiNewIndicatorData.h"

#include <scene/VEKDynamicGP.h>

/// A primitive of a feature label. It holds no geometry: it asks the label's layout data to draw one part.
class LabelPartGP : public VEKDynamicGP
{
public:
    void ImmediateDraw(VEKRender& render, const VEKViewpoint* viewpoint, const VEKViewport* viewport) final;

protected:
    LabelPartGP(VEKGuiNewIndicatorData::Part part, VEKGuiNewIndicatorData* data, int feature)
        : _data(VEKShare(data)), _part(part), _feature(feature)
    {}

private:
    // May be null, in which case the primitive draws nothing.
    VEKRef<VEKGuiNewIndicatorData> _data;
    VEKGuiNewIndicatorData::Part _part;
    int _feature; ///< The position of the feature that a name or a button stands for; else 0.
};

/// Each primitive, and the part it draws.
#define LABEL_PRIMITIVES(ROW)                                                                                          \
    ROW(VEKGuiNewArrowGP, Arrow)                                                                                       \
    ROW(VEKGuiNewIndicatorLeftInnerGP, LeftInner)                                                                      \
    ROW(VEKGuiNewIndicatorRightInnerGP, RightInner)                                                                    \
    ROW(VEKGuiNewIndicatorFirstTextGP, FirstText)                                                                      \
    ROW(VEKGuiNewIndicatorSecondTextGP, SecondText)                                                                    \
    ROW(VEKGuiNewIndicatorOutterGP, Outline)                                                                           \
    ROW(VEKGuiNewLittleArrowGP, LittleArrow)                                                                           \
    ROW(VEKGuiNewRemoveGP, RemoveButton)                                                                               \
    ROW(VEKGuiNewReplaceGP, ReplaceButton)                                                                             \
    ROW(VEKGuiNewFeatureNameGP, FeatureName)

// The row for VEKGuiNewRemoveGP yields a class whose constructor passes RemoveButton, which is 8,
// to the base. The constructor has the same two arguments in each row, so that a template can make
// whichever class it is given.
#define DECLARE_LABEL_PRIMITIVE(Class, part)                                                                           \
    class Class final : public LabelPartGP                                                                             \
    {                                                                                                                  \
        VEK_DECLARE_CLASS(Class);                                                                                      \
        Class(VEKGuiNewIndicatorData* data, int feature) : LabelPartGP(VEKGuiNewIndicatorData::part, data, feature) {} \
    };
// The table stays defined after this, because the source file expands it again.
LABEL_PRIMITIVES(DECLARE_LABEL_PRIMITIVE)
#undef DECLARE_LABEL_PRIMITIVE
