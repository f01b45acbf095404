/*
 * Keeps the cell table in step with the primitives, so that one index finds both.
 */
#include <scene/VEK3DGeomRep.h>

void VEK3DGeomRep::AddElement(VEKBaseUnknown* cell, VEKRef<VEKGraphicPrimitive> primitive,
                              const VEKGraphicAttributeSet& attributes)
{
    if (!primitive)
        return;
    // Primitives added without a cell get empty entries first, which puts the new cell at its
    // primitive's index.
    _elements.resize(GetGPSize());
    _elements.emplace_back(cell);
    AddGP(std::move(primitive), attributes);
}

VEKBaseUnknown* VEK3DGeomRep::GetElement(int subElement) const
{
    return subElement >= 0 && subElement < std::ssize(_elements) ? _elements[subElement].GetId() : nullptr;
}
