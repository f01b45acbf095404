/*
 * Builds a body from shared domains and answers questions about its cells. AddDomain keeps the
 * cached first domain, highest dimension and one-cell flag in step with the list and drops the
 * neighbour map, which FindNeighbours fills again from the top cells down. A cell holds only its
 * boundary, so that map is the way up to what it bounds. Duplicate walks the boundaries too, but
 * makes new cells that share among themselves as the old ones did.
 */
#include <topology/VEKBody.h>

#include <foundation/VEKError.h>
#include <topology/CellCollector.h>
#include <topology/VEKGeoFactory.h>
#include <topology/VEKModelerFaults.h>

namespace {

/// Copies cells so that those which shared a boundary still do.
class CellCopier
{
public:
    VEKRef<VEKCell> Copy(const VEKCell& cell)
    {
        // A cell reached by a second path must give the copy already made, or two faces with a
        // common edge would come apart.
        if (const auto known = _copies.find(&cell); known != _copies.end())
            return known->second;
        std::vector<VEKOrientedCell> boundary;
        for (const auto& [below, side] : cell.GetBoundary())
            boundary.push_back({Copy(*below), side});
        return _copies[&cell] = Rebuild(cell, std::move(boundary));
    }

private:
    static VEKRef<VEKCell> Rebuild(const VEKCell& cell, std::vector<VEKOrientedCell> boundary)
    {
        // VEKEdge lists its start first and its end last, which the use of front and back below
        // relies on.
        const auto vertex = [](const VEKOrientedCell& end) {
            return VEKShare(static_cast<VEKVertex*>(end.cell.Get()));
        };
        switch (cell.GetDimension()) {
        case 0: return VEKMake<VEKVertex>(cell.GetPosition());
        case 1: return VEKMake<VEKEdge>(vertex(boundary.front()), vertex(boundary.back()));
        case 2: return VEKMake<VEKFace>(std::move(boundary));
        default: return VEKMake<VEKVolume>(std::move(boundary));
        }
    }

    std::unordered_map<const VEKCell*, VEKRef<VEKCell>> _copies;
};

} // namespace

VEKBody::VEKBody(VEKBodyType type, VEKGeoFactory* factory) : _type(type), _factory(factory) {}

VEKBody::~VEKBody() = default;

void VEKBody::SetFactory(VEKGeoFactory* factory)
{
    _factory = factory;
}

void VEKBody::AddDomain(VEKDomain* domain)
{
    // This test precedes the one for null, so a completed body raises the error even for a null
    // domain.
    if (_isCompleted)
        throw VEKError("A completed body cannot change.");
    if (!domain)
        return;
    _domains.push_back(VEKShare(domain));
    _first = _domains.front().Get();
    _highestDimension = std::max<int>(_highestDimension, domain->GetDimension());
    _isOneCell = _domains.size() == 1 && _first->GetCells().size() == 1;
    // The map lacks the new domain's cells. Clearing it also ends the life of the lists that
    // FindNeighbours has handed out.
    _neighbours.clear();
}

VEKDomain* VEKBody::GetDomain(int position) const
{
    // An empty body gives null here too, as _first is still null.
    if (position == 1)
        return _first;
    return position >= 1 && position <= GetNbDomains() ? _domains[static_cast<std::size_t>(position - 1)].Get()
                                                       : nullptr;
}

VEKListPtrVEKCell VEKBody::GetAllCells(int dimension) const
{
    VEKModelerFaults::Pass(VEKModelerCall::CellListing);
    // One collector serves all the domains, so a cell that two of them share is listed once.
    CellCollector collector(dimension);
    for (const VEKRef<VEKDomain>& domain : _domains)
        for (const VEKRef<VEKCell>& cell : domain->GetCells())
            collector.Visit(*cell);
    return collector.Take();
}

VEKRef<VEKBody> VEKBody::Duplicate(VEKGeoFactory* factory) const
{
    auto copy = VEKMake<VEKBody>(_type, factory);
    copy->_isInfinite = _isInfinite;
    // One copier for all the domains keeps cells shared across them shared in the copy.
    CellCopier copier;
    for (const VEKRef<VEKDomain>& domain : _domains) {
        std::vector<VEKRef<VEKCell>> cells;
        for (const VEKRef<VEKCell>& cell : domain->GetCells())
            cells.push_back(copier.Copy(*cell));
        copy->_domains.push_back(VEKDomain::Create(std::move(cells)));
    }
    // The list was filled without AddDomain, so the cached values are set here. The completed flag
    // is not carried over: the copy still takes domains.
    copy->_first = copy->_domains.empty() ? nullptr : copy->_domains.front().Get();
    copy->_highestDimension = _highestDimension;
    copy->_isOneCell = _isOneCell;
    return copy;
}

const std::vector<VEKOrientedCell>* VEKBody::FindNeighbours(const VEKCell& cell) const
{
    // A top cell gets an entry even when it bounds nothing. One already met below an earlier top
    // cell has its entry, and is not walked again.
    if (_neighbours.empty())
        for (const VEKRef<VEKDomain>& domain : _domains)
            for (const VEKRef<VEKCell>& top : domain->GetCells())
                if (_neighbours.try_emplace(top.Get()).second)
                    RecordNeighbours(top);
    const auto found = _neighbours.find(&cell);
    return found == _neighbours.end() ? nullptr : &found->second;
}

void VEKBody::RecordNeighbours(const VEKRef<VEKCell>& cell) const
{
    for (const auto& [below, side] : cell->GetBoundary()) {
        const auto [entry, isNew] = _neighbours.try_emplace(below.Get());
        // Each cell adds itself to its boundary, but the walk goes deeper only at the first visit:
        // an edge between two faces gets both as neighbours, while its vertices get that edge
        // once. The iterator must not be used after the recursion, which may rehash the map.
        entry->second.push_back({cell, side});
        if (isNew)
            RecordNeighbours(below);
    }
}
