/*
 * Lists the labels that have been given a location and assigns each newcomer the slot, 1 to 8,
 * least used by its neighbours, leaving those already placed where they are.
 */
#include <quorlith/feedback/VEKKFLUIRepManager.h>

#include <quorlith/feedback/VEKKFLUIRep.h>

#include <array>
#include <span>

namespace {

constexpr int SlotCount = 8;
// Compared with a squared distance, so neighbours are less than about 0.71 apart.
constexpr double SquareReachOfNeighbours = 0.5;

} // namespace

void VEKKFLUIRepManager::Add(VEKKFLUIRep* rep)
{
    if (!rep)
        return;
    // Prevents duplicates and puts a label that moved at the end, where PlaceAmongNeighbours
    // expects the newcomer.
    Remove(rep);
    _reps.Append(rep);
    PlaceAmongNeighbours();
}

void VEKKFLUIRepManager::Remove(VEKKFLUIRep* rep)
{
    _reps.RemoveValue(rep);
}

void VEKKFLUIRepManager::CopyList(VEKListPtrVEKBaseUnknown& oReps) const
{
    for (VEKKFLUIRep* rep : _reps)
        oReps.Append(rep);
}

void VEKKFLUIRepManager::PlaceAmongNeighbours()
{
    VEKKFLUIRep& newcomer = *_reps.Last();
    VEKMathPoint point;
    newcomer.GetLocationPoint(point);

    std::array<int, SlotCount> uses{};
    VEKMathPoint otherPoint; // One that keeps no point counts as standing with the one before it.
    for (VEKKFLUIRep* other : std::span(_reps.begin(), _reps.end() - 1)) {
        int slot = 0;
        other->GetLocationPoint(otherPoint);
        other->GetLocationOfRep(slot);
        if (point.SquareDistanceTo(otherPoint) < SquareReachOfNeighbours && slot >= 1 && slot <= SlotCount)
            ++uses[slot - 1];
    }
    // A tie goes to the lowest slot: with neighbours in 1 and 2 the newcomer gets 3, and with none
    // it gets 1.
    newcomer.SetLocationOfRep(static_cast<int>(std::ranges::min_element(uses) - uses.begin()) + 1);
}
