#pragma once

#include <model/VEKISpecObject.h>

/// Finds the set that holds a feature.
class VEK_API VEKIVopSetServices : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIVopSetServices, VEKBaseUnknown);

    /// Fails for a feature that is in no set.
    virtual HRESULT GetAggregatingSet(const VEKISpecObject_var& feature, VEKISpecObject_var& oSet) const = 0;
};

/// In a shape body, a feature that modifies another absorbs it: only the last of the line is seen.
class VEK_API VEKIVopAbsorptionServices : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIVopAbsorptionServices, VEKBaseUnknown);

    /// Appends the members of the set that absorb the feature. Fails for a set that is no shape body.
    virtual HRESULT GetAbsorbingFeatures(const VEKISpecObject_var& feature, const VEKISpecObject_var& set,
                                         VEKListValVEKISpecObject_var& oAbsorbing) const = 0;
};

VEK_DECLARE_HANDLE(VEKIVopSetServices);
VEK_DECLARE_HANDLE(VEKIVopAbsorptionServices);
VEK_DECLARE_HANDLE(VEKIVopOrderingServices);

/// Makes the services on the structure of a part.
class VEK_API VEKVopImplementServicesAccess
{
public:
    static HRESULT CreateVopSetServices(VEKIVopSetServices_var& oServices);
    static HRESULT CreateVopAbsorptionServices(VEKIVopAbsorptionServices_var& oServices);
    static HRESULT CreateVopOrderingServices(VEKIVopOrderingServices_var& oServices);
};
