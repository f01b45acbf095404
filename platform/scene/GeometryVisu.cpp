// How the geometric modeler's cells and bodies are drawn.

#include <foundation/VEKDictionary.h>
#include <scene/VEK3DGeomRep.h>
#include <scene/VEK3DMarkerGP.h>
#include <scene/VEK3DPlanarFaceGP.h>
#include <scene/VEK3DPolylineGP.h>
#include <scene/VEKI3DGeoVisu.h>
#include <topology/VEKBody.h>

namespace {

constexpr unsigned WireThickness = 2;

/// None for a volume, which is seen through its faces.
VEKRef<VEKGraphicPrimitive> PrimitiveOf(const VEKCell& cell)
{
    if (const auto* face = VEKQuery<VEKFace>(&cell)) {
        std::vector<VEKMathPointf> corners(face->GetOutline().begin(), face->GetOutline().end());
        return VEKMake<VEK3DPlanarFaceGP>(VEK3DPlanarFaceGP::Layout::Fan, std::move(corners),
                                          VEKMathVectorf(face->GetNormal()));
    }
    if (const auto* edge = VEKQuery<VEKEdge>(&cell))
        return VEKMake<VEK3DPolylineGP>(std::vector{VEKMathPointf(edge->GetStart()), VEKMathPointf(edge->GetEnd())});
    if (cell.GetDimension() == 0)
        return VEKMake<VEK3DMarkerGP>(VEKMathPointf(cell.GetPosition()), VEK3DMarkerGP::Cross);
    return nullptr;
}

VEKGraphicAttributeSet AttributesOf(const VEKCell& cell, int domainDimension)
{
    VEKGraphicAttributeSet attributes;
    attributes.SetColor(cell.GetDimension() == 2 ? VEKColorMap::Surface : VEKColorMap::Black);
    if (domainDimension < 2)
        attributes.SetThickness(WireThickness);
    return attributes;
}

class CellVisu final : public VEKExtension<VEKI3DGeoVisu, VEKCell>
{
    VEKRef<VEK3DRep> BuildRep() override
    {
        const VEKCell& cell = Impl();
        auto rep = VEKMake<VEK3DCustomRep>();
        rep->SetNewId(VEKModelIdentificator(&cell));
        for (const VEKCell* seen : cell.GetAllCells(std::min<int>(cell.GetDimension(), 2)))
            rep->AddGP(PrimitiveOf(*seen), AttributesOf(*seen, cell.GetDimension()));
        return rep;
    }
};

class BodyVisu final : public VEKExtension<VEKI3DGeoVisu, VEKBody>
{
    VEKRef<VEK3DRep> BuildRep() override
    {
        auto rep = VEKMake<VEK3DGeomRep>();
        rep->SetNewId(VEKModelIdentificator(&Impl()));
        for (const VEKRef<VEKDomain>& domain : Impl().GetDomains())
            AddDomain(*rep, *domain);
        return rep;
    }

    static void AddDomain(VEK3DGeomRep& rep, const VEKDomain& domain)
    {
        const int top = domain.GetDimension();
        for (int dimension = std::min(top, 2); dimension >= 0; --dimension) {
            for (VEKCell* cell : domain.GetAllCells(dimension)) {
                // The corners of an edge or a face are there to be picked, more than to be seen.
                const bool isCorner = dimension == 0 && top > 0;
                rep.AddElement(cell, isCorner ? CornerOf(*cell) : PrimitiveOf(*cell), AttributesOf(*cell, top));
            }
        }
    }

    static VEKRef<VEKGraphicPrimitive> CornerOf(const VEKCell& vertex)
    {
        return VEKMake<VEK3DMarkerGP>(VEKMathPointf(vertex.GetPosition()), VEK3DMarkerGP::Dot);
    }
};

} // namespace

VEK_EXTEND(CellVisu, VEKCell::ClassName());
VEK_EXTEND(BodyVisu, VEKBody::ClassName());
