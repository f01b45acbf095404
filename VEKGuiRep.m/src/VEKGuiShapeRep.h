#pragma once

#include <quorlith/feedback/VEKGuiGraphicAttributeSet.h>

#include <scene/VEK3DBagRep.h>
#include <topology/VEKBody.h>
#include <topology/VEKCell.h>

class VEKMathPlane;

/// The highlight of a body, a cell or a plane: the drawings that the cells offer of themselves, in the colours and
/// lines of an attribute record. Each build stops at the first cell that cannot be drawn.
class VEKGuiShapeRep final : public VEK3DBagRep
{
    VEK_DECLARE_CLASS(VEKGuiShapeRep);

    using Column = VEKGuiGraphicAttributeSet::Column;

    /// Adds nothing when the record hides that kind of cell.
    HRESULT AddCell(VEKCell* cell, const VEKGuiGraphicAttributeSet& attributes, Column column);

    HRESULT BuildFromPlane(const VEKMathPlane& plane, const VEKGuiGraphicAttributeSet& attributes);

    /// The excluded cells, which may be null, are left out where they are inner boundaries.
    HRESULT BuildFromBody(const VEKBody* body, const VEKListPtrVEKCell* excluded,
                          const VEKGuiGraphicAttributeSet& attributes);

    /// The cell and its boundary.
    HRESULT BuildFromCell(VEKCell* cell, const VEKGuiGraphicAttributeSet& attributes);

private:
    template <class Shape, class ChooseColumn>
    HRESULT AddClosure(const Shape& shape, const VEKGuiGraphicAttributeSet& attributes, ChooseColumn columnOf);
};
