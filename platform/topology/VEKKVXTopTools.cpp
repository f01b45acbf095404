#include <topology/VEKKVXTopTools.h>

#include <numeric>

VEKBody* VEKKVXTopTools::CreateBodyWithTheSameTypeOf(VEKGeoFactory* factory, const VEKBody* model)
{
    if (!factory || !model)
        return nullptr;
    VEKBody* body = factory->CreateBody(model->GetType());
    body->SetInfinite(model->IsInfinite());
    return body;
}

int VEKKVXTopBodyTools::GetNbPolySubElementsFromBody(const VEKBody* body)
{
    if (!body)
        return 0;
    if (body->GetHighestDimension() < 2)
        return body->GetAllCells(1).Size();
    int triangles = 0;
    for (const VEKCell* face : body->GetAllCells(2))
        triangles += static_cast<int>(face->GetBoundary().size()) - 2;
    return triangles;
}

void VEKTopCreateDomains::Run()
{
    // Union-find in which the earliest cell of a piece is its root, so the domains keep the order of the cells.
    const std::vector<VEKCell*> cells(_cells.begin(), _cells.end());
    std::vector<std::size_t> parent(cells.size());
    std::iota(parent.begin(), parent.end(), 0);
    const auto rootOf = [&parent](std::size_t i) {
        while (parent[i] != i)
            i = parent[i] = parent[parent[i]];
        return i;
    };

    std::unordered_map<const VEKCell*, std::size_t> firstBounded;
    for (std::size_t i = 0; i < cells.size(); ++i)
        for (const VEKOrientedCell& below : cells[i]->GetBoundary()) {
            const std::size_t theirs = rootOf(firstBounded.try_emplace(below.cell.Get(), i).first->second);
            const std::size_t ours = rootOf(i);
            parent[std::max(theirs, ours)] = std::min(theirs, ours);
        }

    std::vector<std::vector<VEKRef<VEKCell>>> pieces(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i)
        pieces[rootOf(i)].push_back(VEKShare(cells[i]));
    for (auto& piece : pieces)
        if (!piece.empty())
            _body->AddDomain(VEKDomain::Create(std::move(piece)).Get());
}

VEKRef<VEKTopCreateDomains> VEKKVXCreateTopCreateDomains(VEKBody& body, VEKListPtrVEKCell cells)
{
    return VEKMake<VEKTopCreateDomains>(body, std::move(cells));
}

void VEKProjectionPtSur::Run()
{
    const VEKMathVector normal = _plane.GetNormal();
    const VEKMathVector offset = _point - _plane.GetOrigin();
    const VEKMathVector inPlane = offset - _direction * (offset.Dot(normal) / _direction.Dot(normal));
    _param = {inPlane.Dot(_plane.GetFirstDirection()), inPlane.Dot(_plane.GetSecondDirection())};
}

VEKRef<VEKProjectionPtSur> VEKKVXCreateProjection(const VEKPoint* point, const VEKSurface* surface,
                                                  const VEKMathVector& direction)
{
    if (!point || !surface || direction.Dot(surface->GetMathPlane().GetNormal()) == 0)
        return nullptr;
    return VEKMake<VEKProjectionPtSur>(point->GetMathPoint(), surface->GetMathPlane(), direction);
}
