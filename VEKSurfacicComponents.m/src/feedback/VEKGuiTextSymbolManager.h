#pragma once

#include <quorlith/feedback/VEKGuiTextSymbol.h>

/// The live text labels, which it does not own. It spreads those that share a point over the eight formats.
class VEKGuiTextSymbolManager
{
public:
    virtual ~VEKGuiTextSymbolManager() = default;

    /// Moves the label to the end of the list and places it.
    void Add(VEKGuiTextSymbol& label);
    void Remove(VEKGuiTextSymbol& label) { _labels.RemoveValue(&label); }

private:
    void PlaceAmongNeighbours();

    VEKListPtrVEKGuiTextSymbol _labels;
};
