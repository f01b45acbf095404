#pragma once

#include <model/VEKITvrRelation.h>

VEK_DECLARE_HANDLE(VEKITvrRelationFactory);

/// Makes relations; a container answers it. A new relation drives nothing until it is made a parameter's valuator.
class VEK_API VEKITvrRelationFactory : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKITvrRelationFactory, VEKBaseUnknown);

    /// The formula "output = factor * input".
    virtual VEKITvrRelation_var CreateFormula(const VEKITvrParm_var& output, double factor,
                                              const VEKITvrParm_var& input) = 0;
    /// Empty for anything but a formula of this factory's making.
    virtual VEKITvrRelation_var CopyRelation(const VEKITvrRelation_var& source) = 0;
};
