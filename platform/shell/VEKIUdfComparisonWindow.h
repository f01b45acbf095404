#pragma once

#include <model/VEKISpecObject.h>

class VEKISO;

VEK_DECLARE_HANDLE(VEKIUdfComparisonData);
VEK_DECLARE_HANDLE(VEKIUdfComparisonWindow);

/// The two halves of a part-comparison window.
enum class VEKComparisonSide
{
    Compared = 0,
    Reference = 1,
};

/// Two parts, and which feature of one corresponds to which of the other.
class VEK_API VEKIUdfComparisonData : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIUdfComparisonData, VEKBaseUnknown);

    virtual VEKISpecObject_var GetPart(VEKComparisonSide side) const = 0;
    /// The side is the one of the given feature. Empty when the other part has nothing like it.
    virtual VEKISpecObject_var GetCounterpart(const VEKISpecObject_var& feature, VEKComparisonSide side) const = 0;
};

/// Answered by a window that shows two parts side by side.
class VEK_API VEKIUdfComparisonWindow : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIUdfComparisonWindow, VEKBaseUnknown);

    /// Empty until the comparison has run.
    virtual VEKIUdfComparisonData_var GetComparisonData() const = 0;
    virtual VEKISO* GetISO(VEKComparisonSide side) const = 0;
};
