/*
 * Picks the kind of domain by its first cell, and derives cell listings and the centre of gravity
 * from the cells it holds.
 */
#include <topology/VEKDomain.h>

#include <foundation/VEKError.h>
#include <topology/CellCollector.h>
#include <topology/VEKModelerFaults.h>
#include <topology/WeightedCentre.h>

VEKRef<VEKDomain> VEKDomain::Create(std::vector<VEKRef<VEKCell>> cells)
{
    if (cells.empty())
        throw VEKError("A domain needs a cell.");
    // Only the first cell is looked at, so the others should have the same dimension.
    switch (cells.front()->GetDimension()) {
    case 1: return VEKMake<VEKWire>(std::move(cells));
    case 2: return VEKMake<VEKShell>(std::move(cells));
    case 3: return VEKMake<VEKLump>(std::move(cells));
    default: return VEKAdopt(new VEKDomain(std::move(cells)));
    }
}

VEKListPtrVEKCell VEKDomain::GetAllCells(int dimension) const
{
    VEKModelerFaults::Pass(VEKModelerCall::CellListing);
    CellCollector collector(dimension);
    for (const VEKRef<VEKCell>& cell : _cells)
        collector.Visit(*cell);
    return collector.Take();
}

VEKMathPoint VEKDomain::GetCenterOfGravity() const
{
    VEKModelerFaults::Pass(VEKModelerCall::CenterOfGravity);
    WeightedCentre centre;
    // Larger cells weigh more: edges from 0 to 1 and from 1 to 4 have centres 0.5 and 2.5 and
    // weights 1 and 3, which gives 2, the middle of the wire.
    for (const VEKRef<VEKCell>& cell : _cells)
        centre.Add(cell->GetPosition(), cell->GetMeasure());
    return centre.Get();
}
