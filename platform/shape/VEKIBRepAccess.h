#pragma once

#include <model/VEKISpecObject.h>
#include <topology/VEKCell.h>

/// A cell of a feature's result, as a pick designates it. A cell has one access at a time, so they can be compared.
class VEK_API VEKIBRepAccess : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIBRepAccess, VEKBaseUnknown);

    virtual VEKISpecObject_var GetFeature() const = 0;
    virtual VEKListPtrVEKCell GetCells() const = 0;
};

using VEKIBRepAccess_var = VEKVar<VEKIBRepAccess>;
using VEKListValVEKIBRepAccess_var = VEKList<VEKIBRepAccess_var>;

/// The access to a cell of that geometrical element's result; empty when the cell is not one of its.
VEK_API VEKIBRepAccess_var VEKBRepDecode(VEKCell* cell, const VEKBaseUnknown_var& geometricalElement);

/// The same for the feature whose result the body is.
VEK_API VEKIBRepAccess_var VEKBRepDecodeCellInBody(VEKCell* cell, const VEKBody* body);
