#pragma once

#include <quorlith/Export.h>

#include <foundation/VEKList.h>

class VEKKFLUIRep;

/// The labels that are alive in the process, whatever their container. It holds no references.
class QUORLITH_API VEKKFLUIRepManager
{
public:
    virtual ~VEKKFLUIRepManager() = default;

    /// Puts the label last, and gives it the location slot that is least used around its point.
    void Add(VEKKFLUIRep* rep);
    void Remove(VEKKFLUIRep* rep);

    /// Appends the labels to the caller's list.
    void CopyList(VEKListPtrVEKBaseUnknown& oReps) const;

private:
    void PlaceAmongNeighbours();

    VEKList<VEKKFLUIRep*> _reps;
};
