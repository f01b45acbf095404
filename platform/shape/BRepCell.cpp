// Picked cells, the B-rep features made from them, and the interfaces that the two share.

#include <shape/BRepCell.h>

#include <model/VEKIDescendants.h>
#include <model/VEKISpecScan.h>
#include <model/VEKISpecVisible.h>
#include <scene/VEKIVisSubElement.h>
#include <shape/CellGeometry.h>
#include <shape/VEKGeometricTypes.h>
#include <shape/VEKIFeaturize.h>
#include <shape/VEKIKvoBRep.h>
#include <shape/VEKIPrtContainer.h>
#include <shape/VEKIRSur.h>
#include <shape/VEKShapeTypes.h>
#include <topology/VEKBody.h>
#include <topology/VEKBodyBuilder.h>
#include <topology/VEKDomain.h>
#include <topology/VEKSurface.h>

namespace {

using namespace VEKShapeAttr;

/// The types of the B-rep features, by the dimension of their cell.
constexpr std::array BRepTypes{"KvoFVertex", "KvoREdge", "KvoRSur", "KvoVolume"};

// Holds both the support and the cell, so neither goes away while the access lives. The BRepCell
// that it returns has raw pointers and keeps nothing alive by itself.
class VEKBRepAccess final : public VEKIBRepAccess
{
    VEK_CLASS(VEKBRepAccess, VEKIBRepAccess);

    VEKBRepAccess(VEKKvo3DGeometricalElement& support, VEKCell& cell)
        : _support(VEKShare(&support)), _cell(VEKShare(&cell))
    {}

    VEKISpecObject_var GetFeature() const override { return _support; }
    VEKListPtrVEKCell GetCells() const override { return {_cell.Get()}; }
    BRepCell GetBRepCell() const { return {_support.Get(), _cell.Get()}; }

private:
    VEKRef<VEKKvo3DGeometricalElement> _support;
    VEKRef<VEKCell> _cell;
};

/// Finds the cell again in the support's new result, by its dimension and its rank.
void BuildBRep(VEKSpecObject& feature)
{
    VEKISpecAttrAccess& attributes = feature.Attributes();
    // Cleared first, so that a failed build leaves no result. BodyOf then finds nothing,
    // BRepCell::Of gives a null cell, and the interfaces made from OfCell are no longer offered.
    attributes.Unset(Result);
    const VEKRef<VEKBody> supportBody = VEKKvo3DGeometricalElement::GetInputBody(feature, Support);
    const VEKListPtrVEKCell cells = supportBody->GetAllCells(attributes.GetInteger(CellDimension));
    const int rank = attributes.GetInteger(CellRank);
    // Ranks start at 1. A face of rank 6 on a support that now has five faces ends here with an
    // error; with eight faces, the sixth is taken.
    if (!cells.HasPosition(rank))
        throw VEKError(feature.GetName() + " is no longer a part of its support.");
    const VEKRef<VEKBody> body = VEKBodyBuilder::FromCell(*cells[rank]);
    body->SetFactory(supportBody->GetFactory());
    attributes.SetObject(Result, body);
}

VEK_DECLARE_START_UP(
    {.type = VEKShapeType::BRep,
     .parent = VEKShapeType::MechanicalFeature,
     .attributes = {{Support, VEKAttrSpecObject}, {CellDimension}, {CellRank}, {InverseMode}, {Result, VEKAttrObject}},
     .build = &BuildBRep});
// The index is the cell's dimension, by which Featurize also chooses the type, so the order of
// BRepTypes must match these lines.
VEK_DECLARE_START_UP({.type = BRepTypes[0], .parent = VEKShapeType::BRep, .baseName = "Vertex", .icon = "I_Point"});
VEK_DECLARE_START_UP({.type = BRepTypes[1], .parent = VEKShapeType::BRep, .baseName = "Edge", .icon = "I_Curve"});
VEK_DECLARE_START_UP({.type = BRepTypes[2], .parent = VEKShapeType::BRep, .baseName = "Face", .icon = "I_Surface"});
VEK_DECLARE_START_UP({.type = BRepTypes[3], .parent = VEKShapeType::BRep, .baseName = "Cell", .icon = "I_KFLTriDim"});

VEKBody* BodyOf(const VEKSpecObject& brep)
{
    return VEKQuery<VEKBody>(brep.Attributes().GetObject(Result).Get());
}

// Gives the tool that holds the part's B-rep features. It is made at the first need and kept in
// the part's SubElements attribute, so later picks get the same one. Null when the container is no
// part container or has no part.
VEKIDescendants_var GetOrMakeSubElementsTool(const VEKIContainer_var& container)
{
    const VEKIPrtContainer_var partContainer = container;
    const VEKISpecAttrAccess_var part = partContainer ? partContainer->GetPart() : nullptr;
    if (!part)
        return nullptr;
    if (!part->IsValuated(SubElements))
        part->SetSpecObject(SubElements, container->CreateFeature(VEKShapeType::PrivateTool));
    return part->GetSpecObject(SubElements);
}

class Featurization : public VEKExtension<VEKIFeaturize, VEKBRepAccess>
{
public:
    // Makes a new feature at each call, even for a cell that already has one; IsSameBRep
    // recognizes such twins.
    VEKISpecObject_var Featurize(unsigned long) override
    {
        const BRepCell picked = Impl().GetBRepCell();
        const int rank = picked.GetRank();
        const VEKIContainer_var container = picked.support->GetFeatContainer();
        // Rank 0 means that the support's result does not have the cell. It is tested before the
        // tool is asked for, so a refused pick creates nothing in the part.
        const VEKIDescendants_var tool = rank != 0 ? GetOrMakeSubElementsTool(container) : nullptr;
        if (!tool)
            return nullptr;

        // A face has dimension 2 and becomes a KvoRSur. For a dimension outside 0 to 3, at()
        // throws before anything is created.
        VEKISpecObject_var feature =
            container->CreateFeature(BRepTypes.at(static_cast<std::size_t>(picked.cell->GetDimension())));
        VEKSpecObject& brep = *VEKSpecObject::Of(feature);
        brep.Attributes().SetSpecObject(Support, picked.support);
        brep.Attributes().SetInteger(CellDimension, picked.cell->GetDimension());
        brep.Attributes().SetInteger(CellRank, rank);
        tool->Append(feature);
        // On the result that the user saw: a pick must not start the update of a support that awaits one.
        brep.SetUpToDate(VEKFlushErrors([&] { BuildBRep(brep); }) && picked.support->IsUpToDate());
        return feature;
    }
};

class BRepFeature : public VEKExtension<VEKIKvoBRep, VEKSpecObject>
{
public:
    VEKISpecObject_var GetSupport() const override { return Impl().Attributes().GetSpecObject(Support); }
    VEKRef<VEKBody> GetBody() const override { return VEKShare(GetSupport() ? BodyOf(Impl()) : nullptr); }
    VEKListValVEKIBRepAccess_var GetBReps() const override
    {
        VEKListValVEKIBRepAccess_var accesses;
        if (const VEKIBRepAccess_var access = VEKBRepDecode(BRepCell::Of(Impl()).cell, GetSupport()))
            accesses.Append(access);
        return accesses;
    }
    // The same cell means the same support, type and rank. The type stands for the dimension: edge
    // 3 and face 3 of one support share a rank but not a type. Two features without a support are
    // never the same.
    bool IsSameBRep(const VEKISpecObject_var& other) const override
    {
        const VEKIKvoBRep_var brep = other;
        return brep && GetSupport() && brep->GetSupport() == GetSupport() && other->GetType() == Impl().GetType() &&
               VEKISpecAttrAccess_var(other)->GetInteger(CellRank) == Impl().Attributes().GetInteger(CellRank);
    }
};

/// In the tree, the first feature that uses a B-rep feature stands for it; with none, its support does.
class Visibility : public VEKExtension<VEKISpecVisible, VEKSpecObject>
{
public:
    int IsHidden() const override { return 1; }
    VEKISpecObject_var GetVisibleFeature() const override
    {
        // The father is the tool that Featurize appended the feature to. It is passed over, or the
        // tool would be shown in place of a real user.
        for (const VEKISpecObject_var& user : VEKISpecScan_var(&Impl())->GetPointingFeatures())
            if (user != Impl().GetFather())
                return user;
        return Impl().Attributes().GetSpecObject(Support);
    }
};

using CellTest = bool (*)(const BRepCell&);

template <int Dimension>
bool HasDimension(const BRepCell& brep)
{
    return brep.cell->GetDimension() == Dimension;
}

// Counts the cells that this one bounds in the support's body. Bounds<1, 1> accepts an edge that
// bounds exactly one face, a border, and Bounds<1, 0> one that bounds none, a wire; an edge
// between two faces passes neither.
template <int Dimension, int Bounded>
bool Bounds(const BRepCell& brep)
{
    return HasDimension<Dimension>(brep) && brep.cell->GetNbBoundedCells(brep.support->GetBody()) == Bounded;
}

bool IsWireVertex(const BRepCell& brep)
{
    const VEKBody* body = brep.support->GetBody();
    // One edge that bounds a face is enough to fail. A vertex without neighbours passes, as all_of
    // accepts an empty range.
    return HasDimension<0>(brep) &&
           std::ranges::all_of(brep.cell->GetNeighbours(body),
                               [body](const VEKOrientedCell& edge) { return edge.cell->GetNbBoundedCells(body) == 0; });
}

bool IsFlatFace(const BRepCell& brep)
{
    // The dimension is tested first, since the cast holds only for a face.
    return HasDimension<2>(brep) && static_cast<const VEKFace*>(brep.cell)->GetSurface()->IsATypeOf(VEKPlaneType);
}

/// An interface that an access or a B-rep feature answers while its cell passes the test.
template <class Interface, CellTest Test>
class OfCell : public VEKExtension<Interface>
{
public:
    static bool Offers(VEKBaseUnknown& object)
    {
        // The cell is tested before the support is used: where BRepCell::Of gives a cell, it gives
        // a support as well. The answer follows the present result and can change with it.
        const BRepCell brep = BRepCell::Of(object);
        return brep.cell && brep.support->GetBody() && Test(brep);
    }

protected:
    VEKCell* FindCell() const { return BRepCell::Of(this->Impl()).cell; }
};

class CellAsFace : public OfCell<VEKIRSur, &HasDimension<2>>
{
public:
    VEKISpecObject_var GetFeature() const override { return BRepCell::Of(Impl()).support; }
    VEKListPtrVEKCell GetFaces() const override
    {
        VEKCell* face = FindCell();
        return face ? VEKListPtrVEKCell{face} : VEKListPtrVEKCell();
    }
};

class DrawnCell : public VEKExtension<VEKIVisCell>
{
public:
    const VEKBaseUnknown* GetDrawnCell() const override { return BRepCell::Of(Impl()).cell; }
};

// Initializing this variable is what runs ExtendAll; its value is not read. Thirteen extensions
// for two types make 26 VEKExtend calls.
[[maybe_unused]] const bool sharedInterfaces =
    ExtendAll<CellAsPoint<OfCell<VEKPoint, &HasDimension<0>>>, CellAsLine<OfCell<VEKLine, &HasDimension<1>>>,
              CellAsPlane<OfCell<VEKPlane, &IsFlatFace>>, CellAsFace, DrawnCell, OfCell<VEKCurve, &HasDimension<1>>,
              OfCell<VEKIFVertex, &HasDimension<0>>, OfCell<VEKIBorderFVertex, &Bounds<0, 1>>,
              OfCell<VEKIWireFVertex, &IsWireVertex>, OfCell<VEKIREdge, &HasDimension<1>>,
              OfCell<VEKIBorderREdge, &Bounds<1, 1>>, OfCell<VEKIWireREdge, &Bounds<1, 0>>,
              OfCell<VEKIVopUseVolumeAccess, &HasDimension<3>>>({VEKBRepAccess::ClassName(), VEKShapeType::BRep});

// BRepFeature carries no cell test: the tests of the other interfaces run BRepCell::Of, which
// itself queries VEKIKvoBRep.
[[maybe_unused]] const bool featureInterfaces =
    ExtendAll<BRepFeature, Visibility, OfCell<VEKIKvoRedge, &HasDimension<1>>, OfCell<VEKIKvoFedge, &HasDimension<1>>,
              OfCell<VEKIKvoBorderRedge, &Bounds<1, 1>>, OfCell<VEKIKvoWireRedge, &Bounds<1, 0>>>({VEKShapeType::BRep});

VEK_EXTEND(Featurization, VEKBRepAccess::ClassName());

} // namespace

// An access knows its cell. A B-rep feature gives the first cell of its own result, and only while
// its support exists, so a cell never comes without a support.
BRepCell BRepCell::Of(const VEKBaseUnknown& object)
{
    if (const auto* access = VEKQuery<VEKBRepAccess>(&object))
        return access->GetBRepCell();
    const auto* brep = VEKQuery<VEKIKvoBRep>(&object);
    VEKKvo3DGeometricalElement* support = brep ? VEKKvo3DGeometricalElement::Of(brep->GetSupport()) : nullptr;
    const VEKRef<VEKBody> body = support ? brep->GetBody() : nullptr;
    return {support, body ? body->GetDomain(1)->GetCells().front().Get() : nullptr};
}

// Asks the support's present body. A missing support, cell or body gives 0 too, which Featurize
// refuses.
int BRepCell::GetRank() const
{
    const VEKBody* body = support && cell ? support->GetBody() : nullptr;
    return body ? body->GetAllCells(cell->GetDimension()).Locate(cell) : 0;
}

VEKIBRepAccess_var MakeBRepAccess(VEKKvo3DGeometricalElement& support, VEKCell& cell)
{
    return VEKMake<VEKBRepAccess>(support, cell);
}

// The way from a bare cell back to an access. Null without a cell, or when the object is no
// geometrical element.
VEKIBRepAccess_var VEKBRepDecode(VEKCell* cell, const VEKBaseUnknown_var& geometricalElement)
{
    VEKKvo3DGeometricalElement* support = VEKKvo3DGeometricalElement::Of(geometricalElement);
    return cell && support ? support->GetAccess(*cell) : nullptr;
}

VEKIBRepAccess_var VEKBRepDecodeCellInBody(VEKCell* cell, const VEKBody* body)
{
    return VEKBRepDecode(cell, VEKKvo3DGeometricalElement::OwnerOf(body));
}
