#pragma once

#include <shape/VEKKvo3DGeometricalElement.h>

/// A cell and the feature whose result has it: what a B-rep access and a B-rep feature both designate.
struct BRepCell
{
    VEKKvo3DGeometricalElement* support = nullptr;
    VEKCell* cell = nullptr;

    /// Both members are null for any other object, and the cell for a B-rep feature that has lost it.
    static BRepCell Of(const VEKBaseUnknown& object);

    /// The cell's position among those of its dimension, from 1; 0 when the result does not have it.
    int GetRank() const;
};

VEKIBRepAccess_var MakeBRepAccess(VEKKvo3DGeometricalElement& support, VEKCell& cell);
