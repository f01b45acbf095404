/*
 * Turns the cells of a body, or a single cell with its boundary, into child drawings styled from
 * an attribute record. AddClosure walks the cells from the highest dimension down and asks its
 * caller for a column for each boundary cell: that column selects the visibility, colour and line
 * settings in the record. AddCell then checks the visibility, obtains the drawing, styles it and
 * adds it as a child. A plane takes a shorter way, as one symbol of fixed size. Children added
 * before a failure stay in the bag.
 */
#include "VEKGuiShapeRep.h"

#include "Failure.h"

#include <math/VEKMathPlane.h>
#include <scene/VEK3DPlanRep.h>
#include <scene/VEK3DPointRep.h>
#include <scene/VEKI3DGeoVisu.h>
#include <topology/VEKDomain.h>
#include <topology/VEKKFLUtilitiesBody.h>

VEK_IMPLEMENT_COMPONENT(VEKGuiShapeRep, VEK3DBagRep);

namespace {

using Column = VEKGuiShapeRep::Column;
using enum VEKGuiGraphicAttributeSet::Column;

// These are the dimensions that the topology gives its cells, so they can be compared and counted
// down.
constexpr int Vertex = 0;
constexpr int Edge = 1;
constexpr int Face = 2;

/// A colour, line type or thickness of the record that leaves the drawing's own.
constexpr int Unchanged = 0;
constexpr float PlaneSymbolSize = 15;

bool IsShown(int dimension, const VEKGuiGraphicAttributeSet& attributes, Column column)
{
    switch (dimension) {
    case Vertex: return attributes.showVertices[column] != 0;
    case Edge: return attributes.showEdges[column] != 0;
    // Faces have one setting for all columns.
    default: return attributes.showFaces != 0;
    }
}

// Sets one graphic property together with its inheritance mode. The value Unchanged, 0, touches
// neither, so the drawing keeps what it came with.
void Impose(VEKRep& rep, void (VEKRep::*setter)(unsigned), int value, unsigned inheritance)
{
    if (value == Unchanged)
        return;
    (rep.*setter)(static_cast<unsigned>(value));
    rep.SetInheritanceMode(inheritance);
}

void ImposeColor(VEKRep& rep, int color)
{
    Impose(rep, &VEKRep::SetColor, color, VEKRep::InheritColor);
}

VEKRef<VEK3DRep> DrawingOf(VEKCell& cell, const VEKGuiGraphicAttributeSet& attributes, Column column)
{
    // Edges and faces supply their own drawing, and give null if they have no such interface. A
    // vertex is drawn here from its point, with the symbol of its column.
    if (cell.GetDimension() != Vertex) {
        const VEKI3DGeoVisu_var visu = &cell;
        return visu ? visu->BuildRep() : nullptr;
    }
    VEKMathPoint point;
    if (FAILED(VEKKFLUtilitiesBody::GetMathPointFromVertex(&cell, point)))
        return nullptr;
    return VEKMake<VEK3DPointRep>(VEKMathPointf(point), attributes.vertexSymbols[column]);
}

void Style(VEKRep& rep, int dimension, const VEKGuiGraphicAttributeSet& attributes, Column column)
{
    if (dimension == Face) {
        ImposeColor(rep, attributes.faceColor);
        // TrueColor stands for no colour of its own, so the actual components come from the
        // general attributes.
        if (attributes.faceColor == VEKColorMap::TrueColor)
            rep.SetColorRGBA(attributes.graphicAttributes.GetColorRGBA());
    } else if (dimension == Edge) {
        ImposeColor(rep, attributes.edgeColors[column]);
        Impose(rep, &VEKRep::SetLineType, attributes.edgeLineTypes[column], VEKRep::InheritLineType);
        Impose(rep, &VEKRep::SetThickness, attributes.edgeThicknesses[column], VEKRep::InheritThickness);
    } else {
        ImposeColor(rep, attributes.vertexColors[column]);
    }
    // Either setting is enough to make the drawing unpickable; otherwise its pick mode is left
    // alone.
    if (attributes.graphicAttributes.GetPickMode() == VEKRep::Unpickable || attributes.pickOff == 1)
        rep.SetPickMode(VEKRep::Unpickable);
}

} // namespace

HRESULT VEKGuiShapeRep::AddCell(VEKCell* cell, const VEKGuiGraphicAttributeSet& attributes, Column column)
{
    if (!cell || cell->GetDimension() > Face)
        return Failure(ClassName());
    // The visibility is checked before the drawing is asked for, so a hidden cell that has no
    // drawing is not a failure.
    if (!IsShown(cell->GetDimension(), attributes, column))
        return S_OK;
    const VEKRef<VEK3DRep> rep = DrawingOf(*cell, attributes, column);
    if (!rep)
        return Failure(ClassName());
    Style(*rep, cell->GetDimension(), attributes, column);
    AddChild(*rep);
    return S_OK;
}

// Adds the faces, edges and vertices of a domain or a cell, in that order. `columnOf` gives the column of each boundary
// cell, or none to leave it out; it is told whether the cell bounds a main cell directly.
template <class Shape, class ChooseColumn>
HRESULT VEKGuiShapeRep::AddClosure(const Shape& shape, const VEKGuiGraphicAttributeSet& attributes,
                                   ChooseColumn columnOf)
{
    // A volume is shown by its faces, so its main dimension is 2 rather than 3. Its faces then
    // take the MainCells column, its edges are reported as bounding a main cell, and its vertices
    // are not. In a wire the main cells are the edges, and the vertices bound them directly.
    const int mainDimension = std::min<int>(shape.GetDimension(), Face);
    for (int dimension = mainDimension; dimension >= Vertex; --dimension)
        for (VEKCell* cell : shape.GetAllCells(dimension)) {
            const std::optional<Column> column =
                dimension == mainDimension ? MainCells : columnOf(*cell, dimension == mainDimension - 1);
            if (const HRESULT result = column ? AddCell(cell, attributes, *column) : S_OK; FAILED(result))
                return result;
        }
    return S_OK;
}

HRESULT VEKGuiShapeRep::BuildFromPlane(const VEKMathPlane& plane, const VEKGuiGraphicAttributeSet& attributes)
{
    if (!attributes.showFaces)
        return S_OK;
    const auto symbol =
        VEKMake<VEK3DPlanRep>(VEKMathPointf(plane.GetOrigin()), VEKMathVectorf(plane.GetFirstDirection()),
                              VEKMathVectorf(plane.GetSecondDirection()), PlaneSymbolSize);
    if (!symbol)
        return E_FAIL;
    ImposeColor(*symbol, attributes.faceColor);
    AddChild(*symbol);
    return S_OK;
}

HRESULT VEKGuiShapeRep::BuildFromBody(const VEKBody* body, const VEKListPtrVEKCell* excluded,
                                      const VEKGuiGraphicAttributeSet& attributes)
{
    if (!body)
        return Failure(ClassName());
    // A boundary is free when it bounds fewer than two cells of the body: an edge with one face
    // takes FreeBoundary, an edge between two faces InnerBoundary. This test precedes the
    // exclusion, so an excluded cell is still drawn where it is free. The vertices of a surface
    // are never free here, as they do not bound a face directly.
    const auto columnOf = [&](VEKCell& cell, bool boundsMainCell) -> std::optional<Column> {
        if (boundsMainCell && cell.GetNbBoundedCells(body) < 2)
            return FreeBoundary;
        if (excluded && excluded->Contains(&cell))
            return std::nullopt;
        return InnerBoundary;
    };
    for (const VEKRef<VEKDomain>& domain : body->GetDomains())
        if (const HRESULT result = AddClosure(*domain, attributes, columnOf); FAILED(result))
            return result;
    return S_OK;
}

HRESULT VEKGuiShapeRep::BuildFromCell(VEKCell* cell, const VEKGuiGraphicAttributeSet& attributes)
{
    if (!cell)
        return Failure(ClassName());
    // A volume cell is accepted but adds nothing.
    if (cell->GetDimension() > Face)
        return S_OK;
    // Without a body to count neighbours in, the direct boundary is taken as free. If the record
    // hides free boundaries of that dimension, the cell falls back to the inner column, which
    // AddCell may find hidden too.
    return AddClosure(*cell, attributes, [&](VEKCell& boundary, bool boundsMainCell) -> std::optional<Column> {
        return boundsMainCell && IsShown(boundary.GetDimension(), attributes, FreeBoundary) ? FreeBoundary
                                                                                            : InnerBoundary;
    });
}
