#pragma once

#include <foundation/Handles.h>

VEK_DECLARE_HANDLE(VEKIVisSubElement);

/// A drawn object whose cells are selected through objects of its own.
///
/// When a cell is picked, the nearest model above it that answers this interface chooses what follows it in the
/// path. Without such a model the path goes on with the body and the cell.
class VEK_API VEKIVisSubElement : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIVisSubElement, VEKBaseUnknown);

    /// The leaf of the path; with none, the path ends at this object.
    virtual VEKBaseUnknown_var DecodeSubElement(VEKBaseUnknown& cell) = 0;
};

/// An object that has no drawing of its own, and is highlighted through the cell that it stands for.
class VEK_API VEKIVisCell : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIVisCell, VEKBaseUnknown);

    /// Lends the cell; null when it is gone.
    virtual const VEKBaseUnknown* GetDrawnCell() const = 0;
};
