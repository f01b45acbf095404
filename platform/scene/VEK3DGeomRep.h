#pragma once

#include <scene/VEK3DCustomRep.h>

/// The drawing of a body: one primitive for each cell, and the table that leads from a picked one to its cell.
class VEK_API VEK3DGeomRep : public VEK3DCustomRep
{
    VEK_CLASS(VEK3DGeomRep, VEK3DCustomRep);

    void AddElement(VEKBaseUnknown* cell, VEKRef<VEKGraphicPrimitive> primitive,
                    const VEKGraphicAttributeSet& attributes);

    /// The cell of a pick path's sub-element; null when there is none or it has ended.
    VEKBaseUnknown* GetElement(int subElement) const;

private:
    std::vector<VEKModelIdentificator> _elements;
};
