/*
 * Detaches a node from its parents, and bounds the visible ones among several nodes.
 */
#include <scene/VEKRep.h>

#include <scene/VEK3DBagRep.h>

void VEKRep::Destroy()
{
    // Keeps the node alive while the last parent lets go of it.
    const VEKRef<VEKRep> alive = VEKShare(this);
    while (!_parents.empty())
        _parents.back()->RemoveChild(*this);
}

VEK3DBoundingSphere VEKRep::GetBoundsOfShown(std::span<const VEKRef<VEKRep>> reps)
{
    std::vector<VEK3DBoundingSphere> spheres;
    for (const VEKRef<VEKRep>& rep : reps) {
        if (!rep->IsHidden())
            spheres.push_back(rep->GetBoundingElement());
    }
    return VEK3DBoundingSphere(std::move(spheres));
}
