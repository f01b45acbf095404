#include <shape/VEKPyvUtilitiesBody.h>

#include <commands/VEKTransaction.h>
#include <model/VEKISpecObject.h>
#include <shape/VEKIGeometricalElement.h>
#include <shape/VEKIKvoBRep.h>
#include <shape/VEKIPrtContainer.h>
#include <topology/VEKGeoFactory.h>
#include <topology/VEKModelerFaults.h>
#include <topology/VEKPyvTopologicalTools.h>

#include <array>

namespace {

VEKRef<VEKBody> BodyOrElement(const VEKISpecObject_var& feature)
{
    if (VEKBody* own = VEKPyvUtilitiesBody::GetFirstBody(feature))
        return VEKShare(own);
    const VEKIKvoBRep_var brep = feature;
    return brep ? brep->GetBody() : nullptr;
}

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

VEKBody* VEKPyvUtilitiesBody::GetFirstBody(const VEKISpecObject_var& feature)
{
    VEKModelerFaults::Pass(VEKModelerCall::BodyOfFeature);
    const VEKIGeometricalElement_var element = feature;
    return element ? element->GetBodyResult().Get() : nullptr;
}

HRESULT VEKPyvUtilitiesBody::GetBody(const VEKISpecObject_var& feature, VEKBody*& oBody)
{
    oBody = GetFirstBody(feature);
    return VEKIGeometricalElement_var(feature) ? S_OK : E_FAIL;
}

HRESULT VEKPyvUtilitiesBody::GetBodyFromSpec(const VEKISpecObject_var& feature, VEKBody*& oBody, const VEKTopData&)
{
    VEKRef<VEKBody> body = BodyOrElement(feature);
    oBody = body.Get();
    // The body of an element is made for the occasion.
    VEKCleaner::DeleteOnTransactionEnd(VEKRef<VEKBaseUnknown>(std::move(body)));
    return oBody ? S_OK : E_FAIL;
}

int VEKPyvUtilitiesBody::GetHigherDimFromSpec(const VEKISpecObject_var& feature)
{
    return GetHigherDimFromBody(BodyOrElement(feature).Get());
}

VEKCell* VEKPyvUtilitiesBody::GetFirstCellFromSpec(const VEKISpecObject_var& feature, int dimension)
{
    return GetFirstCellFromBody(BodyOrElement(feature).Get(), dimension);
}

VEKGeometryType VEKPyvUtilitiesBody::GetGeometryType(const VEKISpecObject_var& feature)
{
    constexpr std::array byDimension{VEKPointGeometry, VEKCurveGeometry, VEKSurfaceGeometry, VEKVolumeGeometry};
    const VEKRef<VEKBody> body = BodyOrElement(feature);
    const int dimension = GetHigherDimFromBody(body.Get());
    if (dimension < 0)
        return VEKUnknownGeometry;
    if (body->IsInfinite())
        return dimension == 1 ? VEKInfiniteLineGeometry : VEKInfinitePlaneGeometry;
    return byDimension.at(static_cast<std::size_t>(dimension));
}

int VEKPyvUtilitiesBody::IsInfinite(const VEKISpecObject_var& feature)
{
    const VEKRef<VEKBody> body = BodyOrElement(feature);
    return body && body->IsInfinite() ? body->GetHighestDimension() : 0;
}

HRESULT VEKPyvUtilitiesBody::HasAYRTPolyhedralTopology(const VEKISpecObject_var& feature)
{
    const VEKBody* body = GetFirstBody(feature);
    return body && body->GetType() == VEKPolyhedralBody ? S_OK : E_FAIL;
}

VEKGeoFactory* VEKPyvUtilitiesBody::GetGeoFactory(const VEKISpecObject_var& feature)
{
    const VEKIPrtContainer_var container = feature ? feature->GetFeatContainer() : nullptr;
    return container ? VEKGeoFactory_var(container->GetGeometricContainer()).Get() : nullptr;
}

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
