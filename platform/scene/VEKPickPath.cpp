/*
 * Shares each representation in the order given, so the last becomes the leaf.
 */
#include <scene/VEKPickPath.h>

VEKRepPath::VEKRepPath(std::span<VEKRep* const> reps)
{
    for (VEKRep* rep : reps)
        _reps.push_back(VEKShare(rep));
}
