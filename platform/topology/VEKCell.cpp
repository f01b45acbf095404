/*
 * Works out a cell's position and measure once, in its constructor, from the boundary below it. An
 * edge reads its vertices, a face its edges and a volume its faces, so cells have to be built from
 * the bottom up. Listings walk down through a CellCollector, whereas neighbours are looked up in
 * the body.
 */
#include <topology/VEKCell.h>

#include <foundation/VEKError.h>
#include <topology/CellCollector.h>
#include <topology/VEKBody.h>
#include <topology/VEKModelerFaults.h>
#include <topology/WeightedCentre.h>

VEKCell::VEKCell(short dimension, std::vector<VEKOrientedCell> boundary)
    : _dimension(dimension), _boundary(std::move(boundary))
{}

void VEKCell::SetExtent(const VEKMathPoint& position, double measure)
{
    _position = position;
    _measure = measure;
}

VEKListPtrVEKCell VEKCell::GetAllCells(int dimension) const
{
    VEKModelerFaults::Pass(VEKModelerCall::CellListing);
    CellCollector collector(dimension);
    collector.Visit(*this);
    return collector.Take();
}

const std::vector<VEKOrientedCell>& VEKCell::GetNeighbours(const VEKBody* body) const
{
    // The method returns a reference, so it needs a lasting empty list for a null body or a cell
    // that the body does not have.
    static const std::vector<VEKOrientedCell> none;
    const std::vector<VEKOrientedCell>* neighbours = body ? body->FindNeighbours(*this) : nullptr;
    return neighbours ? *neighbours : none;
}

bool VEKCell::IsIn(const VEKBody* body, const VEKDomain* domain) const
{
    const auto isTheDomain = [domain](const VEKRef<VEKDomain>& other) { return other.Get() == domain; };
    // The domain is dereferenced only once it has been found in the body, so a null domain gives
    // false.
    return body && std::ranges::any_of(body->GetDomains(), isTheDomain) &&
           domain->GetAllCells(_dimension).Contains(const_cast<VEKCell*>(this));
}

VEKVertex::VEKVertex(const VEKMathPoint& point) : VEKCell(0, {})
{
    // A measure of 1 makes vertices count equally in a domain's centre of gravity.
    SetExtent(point, 1);
}

VEKEdge::VEKEdge(VEKRef<VEKVertex> start, VEKRef<VEKVertex> end)
    : VEKCell(1, {{std::move(start), VEKSideLeft}, {std::move(end), VEKSideRight}})
{
    const VEKMathVector span = GetEnd() - GetStart();
    SetExtent(GetStart() + span / 2, span.Norm());
}

VEKFace::VEKFace(std::vector<VEKOrientedCell> edges) : VEKCell(2, std::move(edges))
{
    if (GetBoundary().size() < 3)
        throw VEKError("A face needs three edges or more.");
    for (const auto& [cell, side] : GetBoundary()) {
        const auto& edge = static_cast<const VEKEdge&>(*cell);
        // An edge with the left side runs along the outline and gives its start, one with the
        // right side gives its end. Each edge thus adds one corner.
        _outline.push_back(side == VEKSideLeft ? edge.GetStart() : edge.GetEnd());
    }

    const VEKMathPoint& apex = _outline.front();
    WeightedCentre centre;
    VEKMathVector normal;
    // Triangles fan out from the first corner: a square of side 1 gives two of area 0.5 and a
    // normal of length 2. The areas carry no sign, so the outline has to be convex.
    for (std::size_t i = 2; i < _outline.size(); ++i) {
        const VEKMathVector first = _outline[i - 1] - apex;
        const VEKMathVector second = _outline[i] - apex;
        normal += first ^ second;
        centre.Add(apex + (first + second) / 3, (first ^ second).Norm() / 2);
    }
    SetExtent(centre.Get(), centre.GetWeight());

    const VEKMathVector along = _outline[1] - apex;
    // Perpendicular to the normal and to the first edge, this gives the plane its second
    // direction; the first one runs along that edge.
    const VEKMathVector across = normal ^ along;
    const VEKMathPlane plane(GetPosition(), across ^ normal, across);
    // A corner off the plane by the resolution or more raises no error; the surface is just marked
    // as not flat.
    const bool isFlat = std::ranges::all_of(_outline, [&plane](const VEKMathPoint& corner) {
        return corner.DistanceTo(plane.Project(corner)) < VEKGeometricResolution;
    });
    _surface = VEKMake<VEKSurface>(plane, isFlat);
}

VEKVolume::VEKVolume(std::vector<VEKOrientedCell> faces) : VEKCell(3, std::move(faces))
{
    if (GetBoundary().empty())
        throw VEKError("A volume needs faces.");

    // The signed pyramids from any one apex to the faces add up to the volume.
    const VEKMathPoint apex = GetBoundary().front().cell->GetPosition();
    WeightedCentre centre;
    for (const auto& [cell, side] : GetBoundary()) {
        const auto& face = static_cast<const VEKFace&>(*cell);
        const VEKMathVector outwards = side == VEKSideRight ? face.GetNormal() : -face.GetNormal();
        const VEKMathVector toBase = face.GetPosition() - apex;
        // A pyramid's centre lies three quarters of the way from its apex to the centre of its
        // base. In a unit cube the face opposite the apex adds 1/3, the four beside it 1/6 each
        // and the apex's own face 0, which makes 1.
        centre.Add(apex + toBase * 0.75, face.GetMeasure() * toBase.Dot(outwards) / 3);
    }
    // The sum is negative when all the sides are given the other way round, hence the absolute
    // value.
    SetExtent(centre.Get(), std::abs(centre.GetWeight()));
}
