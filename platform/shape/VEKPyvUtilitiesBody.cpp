#include <shape/VEKPyvUtilitiesBody.h>

#include <topology/VEKPyvTopologicalTools.h>

namespace {

const VEKDomain* FirstDomain(const VEKBody* body, int lowestDimension, int highestDimension)
{
    if (body)
        for (const VEKRef<VEKDomain>& domain : body->GetDomains())
            if (domain->GetDimension() >= lowestDimension && domain->GetDimension() <= highestDimension)
                return domain.Get();
    return nullptr;
}

void EvalWire(const VEKDomain& wire, double ratio, VEKMathDirection& oTangent, VEKMathPoint& oPoint)
{
    double length = 0;
    for (const VEKRef<VEKCell>& edge : wire.GetCells())
        length += edge->GetMeasure();

    double left = std::clamp(ratio, 0.0, 1.0) * length;
    for (const VEKRef<VEKCell>& cell : wire.GetCells()) {
        const auto& edge = static_cast<const VEKEdge&>(*cell);
        oTangent = edge.GetEnd() - edge.GetStart();
        oPoint = edge.GetStart() + oTangent * std::min(left, edge.GetMeasure());
        left -= edge.GetMeasure();
        if (left <= 0)
            return;
    }
}

const VEKCell* CentralCell(const VEKDomain& domain, int dimension)
{
    const VEKMathPoint middle = domain.GetCenterOfGravity();
    return std::ranges::min(domain.GetAllCells(dimension), {},
                            [&middle](const VEKCell* cell) { return cell->GetPosition().SquareDistanceTo(middle); });
}

double RatioAt(VEKTangentPosition position, double ratio)
{
    switch (position) {
    case VEKTangentAtStart: return 0;
    case VEKTangentAtEnd: return 1;
    case VEKTangentAtMiddle: return 0.5;
    default: return ratio;
    }
}

} // namespace

int VEKPyvUtilitiesBody::GetHigherDimFromBody(const VEKBody* body)
{
    return body ? body->GetHighestDimension() : -1;
}

VEKCell* VEKPyvUtilitiesBody::GetFirstCellFromBody(const VEKBody* body, int dimension)
{
    const VEKListPtrVEKCell cells = GetAllCellsFromBody(body, dimension);
    return cells.IsEmpty() ? nullptr : cells[1];
}

VEKListPtrVEKCell VEKPyvUtilitiesBody::GetAllCellsFromBody(const VEKBody* body, int dimension)
{
    return body ? body->GetAllCells(dimension) : VEKListPtrVEKCell();
}

HRESULT VEKPyvUtilitiesBody::GetTangentFromBody(const VEKBody* body, VEKTangentPosition position, double ratio,
                                                VEKMathDirection& oTangent, VEKMathPoint& oPoint)
{
    const VEKDomain* wire = FirstDomain(body, 1, 1);
    if (!wire)
        return E_FAIL;
    EvalWire(*wire, RatioAt(position, ratio), oTangent, oPoint);
    return S_OK;
}

HRESULT VEKPyvUtilitiesBody::GetShellCenterNormaleUI(const VEKBody* body, VEKMathPoint& oCenter,
                                                     VEKMathDirection& oNormal)
{
    const VEKDomain* shell = FirstDomain(body, 2, 3);
    if (!shell)
        return E_FAIL;
    const auto* face = static_cast<const VEKFace*>(CentralCell(*shell, 2));
    oCenter = face->GetPosition();
    oNormal = face->GetNormal();
    return S_OK;
}

HRESULT VEKPyvUtilitiesBody::EstimateCenter(const VEKDomain* domain, VEKMathPoint& oCenter)
{
    if (!domain)
        return E_FAIL;
    if (domain->GetDimension() == 1) {
        VEKMathDirection tangent;
        EvalWire(*domain, 0.5, tangent, oCenter);
    } else {
        oCenter = CentralCell(*domain, domain->GetDimension())->GetPosition();
    }
    return S_OK;
}

HRESULT VEKPyvUtilitiesBody::GetCenterOfGravity(const VEKDomain* domain, VEKMathPoint& oCenter)
{
    return VEKPyvTopologicalTools::GetCenterOfGravity(domain, oCenter);
}
