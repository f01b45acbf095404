#pragma once

#include <model/VEKIParmValuator.h>
#include <model/VEKITvrParm.h>

VEK_DECLARE_HANDLE(VEKITvrRelation);

/// A rule between parameters. It does not keep them alive.
class VEK_API VEKITvrRelation : public VEKIParmValuator
{
    VEK_INTERFACE(VEKITvrRelation, VEKIParmValuator);

    virtual HRESULT Evaluate() = 0;
    /// Makes the relation speak of the second parameter wherever it spoke of the first.
    virtual void ReplaceParameter(const VEKITvrParm_var& old, const VEKITvrParm_var& replacement) = 0;
};
