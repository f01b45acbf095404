#pragma once

#include <foundation/VEKList.h>

VEK_DECLARE_HANDLE(VEKIAnalysedObject);
VEK_DECLARE_HANDLE(VEKIAnalysisSelection);

/// Marks the features that an analysis can follow: the geometric ones.
class VEK_API VEKIAnalysedObject : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIAnalysedObject, VEKBaseUnknown);
};

/// The features being defined, which a temporary analysis follows. A part's container answers it, and does not keep
/// them alive.
class VEK_API VEKIAnalysisSelection : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIAnalysisSelection, VEKBaseUnknown);

    /// Both ignore an empty pointer.
    virtual void AddAnalysedObject(const VEKIAnalysedObject_var& object) = 0;
    virtual void RemoveAnalysedObject(const VEKIAnalysedObject_var& object) = 0;
    virtual bool IsAnalysed(const VEKIAnalysedObject_var& object) const = 0;
};
