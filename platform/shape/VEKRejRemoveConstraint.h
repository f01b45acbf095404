#pragma once

#include <model/VEKModify.h>

/// The model event that says a feature's constraints were removed, so that their dimensions are to be drawn anew.
class VEK_API VEKRejRemoveConstraint : public VEKModify
{
    VEK_CLASS(VEKRejRemoveConstraint, VEKModify);

    explicit VEKRejRemoveConstraint(VEKBaseUnknown* feature) : VEKModify(feature) {}
};
