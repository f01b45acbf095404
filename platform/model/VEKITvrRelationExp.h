#pragma once

#include <model/VEKITvrRelation.h>

VEK_DECLARE_HANDLE(VEKITvrRelationExp);

/// Marks the relations that are formulas: they compute one parameter from another.
class VEK_API VEKITvrRelationExp : public VEKITvrRelation
{
    VEK_INTERFACE(VEKITvrRelationExp, VEKITvrRelation);
};
