#pragma once

#include <model/VEKISpecObject.h>

/// Makes datums: features that hold a copy of a result, and depend on nothing.
class VEK_API VEKIKFLDatum : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLDatum, VEKBaseUnknown);

    /// Appends one datum for each piece of the result, or with `onePerPiece` false one for all. They have no father
    /// yet. Fails for a feature that has no result or is not up to date.
    virtual HRESULT CreateDatums(VEKListValVEKISpecObject_var& ioDatums, bool onePerPiece) = 0;

    /// Writes the making of these datums into the journal. Fails without a list.
    virtual HRESULT JournalDatums(const VEKListValVEKISpecObject_var* datums) = 0;
};

VEK_DECLARE_HANDLE(VEKIKFLDatum);
