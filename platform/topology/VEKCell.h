#pragma once

#include <math/VEKMathPoint.h>
#include <topology/VEKSurface.h>

VEK_DECLARE_HANDLE(VEKBody);
VEK_DECLARE_HANDLE(VEKCell);
VEK_DECLARE_HANDLE(VEKDomain);
VEK_DECLARE_HANDLE(VEKVertex);
VEK_DECLARE_HANDLE(VEKEdge);
VEK_DECLARE_HANDLE(VEKFace);
VEK_DECLARE_HANDLE(VEKVolume);

using VEKListPtrVEKCell = VEKList<VEKCell*>;

/// Where a cell lies with respect to a cell that bounds it. A face's normal points to its left side.
enum VEKSide : int
{
    VEKSideRight = -1,
    VEKSideLeft = 1,
};

/// A cell and a side: one step down to a boundary, or up to a neighbour.
struct VEKOrientedCell
{
    VEKRef<VEKCell> cell;
    VEKSide side = VEKSideLeft;
};

/// A vertex, an edge, a face or a volume. A cell holds its boundary and never changes, so bodies may share it;
/// what it bounds depends on the body.
class VEK_API VEKCell : public VEKGeometry
{
    VEK_CLASS(VEKCell, VEKGeometry);

    short GetDimension() const { return _dimension; }

    /// The cell's centre of gravity.
    const VEKMathPoint& GetPosition() const { return _position; }

    /// The length, area or volume; 1 for a vertex.
    double GetMeasure() const { return _measure; }

    /// The cells of the next lower dimension that bound this one.
    const std::vector<VEKOrientedCell>& GetBoundary() const { return _boundary; }

    /// The cells of a dimension in this cell's closure, each once.
    VEKListPtrVEKCell GetAllCells(int dimension) const;

    /// The cells of the next higher dimension that this one bounds in a body.
    const std::vector<VEKOrientedCell>& GetNeighbours(const VEKBody* body) const;
    int GetNbBoundedCells(const VEKBody* body) const { return static_cast<int>(GetNeighbours(body).size()); }

    /// Whether the domain is one of the body's and has this cell.
    bool IsIn(const VEKBody* body, const VEKDomain* domain) const;

protected:
    VEKCell(short dimension, std::vector<VEKOrientedCell> boundary);

    void SetExtent(const VEKMathPoint& position, double measure);

private:
    short _dimension;
    std::vector<VEKOrientedCell> _boundary;
    VEKMathPoint _position;
    double _measure = 1;
};

class VEK_API VEKVertex final : public VEKCell
{
    VEK_CLASS(VEKVertex, VEKCell);

    explicit VEKVertex(const VEKMathPoint& point);
};

/// A straight edge.
class VEK_API VEKEdge final : public VEKCell
{
    VEK_CLASS(VEKEdge, VEKCell);

    VEKEdge(VEKRef<VEKVertex> start, VEKRef<VEKVertex> end);

    const VEKMathPoint& GetStart() const { return GetBoundary().front().cell->GetPosition(); }
    const VEKMathPoint& GetEnd() const { return GetBoundary().back().cell->GetPosition(); }
};

/// A convex polygon.
class VEK_API VEKFace final : public VEKCell
{
    VEK_CLASS(VEKFace, VEKCell);

    /// The edges in the order of the outline; one that runs against it has the face on its right.
    explicit VEKFace(std::vector<VEKOrientedCell> edges);

    /// The corners, counter-clockwise around the normal.
    const std::vector<VEKMathPoint>& GetOutline() const { return _outline; }
    VEKSurface* GetSurface() const { return _surface.Get(); }
    VEKMathVector GetNormal() const { return _surface->GetMathPlane().GetNormal(); }
    /// A polygon has the same normal everywhere.
    VEKMathVector EvalNormal(const VEKSurParam&) const { return GetNormal(); }

private:
    std::vector<VEKMathPoint> _outline;
    VEKRef<VEKSurface> _surface;
};

class VEK_API VEKVolume final : public VEKCell
{
    VEK_CLASS(VEKVolume, VEKCell);

    /// A face whose normal points out of the volume has the volume on its right.
    explicit VEKVolume(std::vector<VEKOrientedCell> faces);
};
