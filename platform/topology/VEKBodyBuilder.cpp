/*
 * Turns points into cells, cells into a domain and the domain into a body. Within one call a
 * CellMaker finds vertices by their coordinates and edges by their end vertices, so touching faces
 * share cells, and neighbours can be found across them. Separate calls have separate makers and
 * share nothing, while Join, FromDomain and FromCell reuse the cells they are given.
 */
#include <topology/VEKBodyBuilder.h>

#include <foundation/VEKError.h>
#include <topology/VEKKVXTopTools.h>

#include <array>
#include <map>

namespace {

/// Makes cells that share their boundaries wherever they are given the very same points.
class CellMaker
{
public:
    VEKOrientedCell Edge(const VEKMathPoint& from, const VEKMathPoint& to)
    {
        const VEKRef<VEKVertex> start = Vertex(from);
        const VEKRef<VEKVertex> end = Vertex(to);
        // The side carries the direction: once Edge(A, B) has made the edge, Edge(B, A) returns
        // the same one with its right side. Without this lookup the two faces at an edge would
        // each get their own.
        if (const auto reversed = _edges.find({end.Get(), start.Get()}); reversed != _edges.end())
            return {reversed->second, VEKSideRight};
        VEKRef<VEKEdge>& edge = _edges[{start.Get(), end.Get()}];
        if (!edge)
            edge = VEKMake<VEKEdge>(start, end);
        return {edge, VEKSideLeft};
    }

    VEKRef<VEKCell> Face(const VEKBodyBuilder::Points& corners)
    {
        if (corners.size() < 3)
            throw VEKError("A face needs three corners or more.");
        std::vector<VEKOrientedCell> edges;
        // The modulo closes the outline: with four corners the last edge runs from corner 3 to
        // corner 0.
        for (std::size_t i = 0; i < corners.size(); ++i)
            edges.push_back(Edge(corners[i], corners[(i + 1) % corners.size()]));
        return VEKMake<VEKFace>(std::move(edges));
    }

private:
    VEKRef<VEKVertex> Vertex(const VEKMathPoint& point)
    {
        // Coordinates must match exactly; points that differ by a rounding error get separate
        // vertices.
        VEKRef<VEKVertex>& vertex = _vertices[{point.x, point.y, point.z}];
        if (!vertex)
            vertex = VEKMake<VEKVertex>(point);
        return vertex;
    }

    std::map<std::array<double, 3>, VEKRef<VEKVertex>> _vertices;
    std::map<std::pair<const VEKVertex*, const VEKVertex*>, VEKRef<VEKEdge>> _edges;
};

VEKRef<VEKBody> BodyOf(std::vector<VEKRef<VEKCell>> cells)
{
    return VEKBodyBuilder::FromDomain(*VEKDomain::Create(std::move(cells)));
}

VEKRef<VEKBody> Infinite(VEKRef<VEKBody> body)
{
    body->SetInfinite(true);
    return body;
}

} // namespace

VEKRef<VEKBody> VEKBodyBuilder::Point(const VEKMathPoint& point)
{
    return BodyOf({VEKMake<VEKVertex>(point)});
}

VEKRef<VEKBody> VEKBodyBuilder::Polyline(const Points& points)
{
    CellMaker maker;
    std::vector<VEKRef<VEKCell>> edges;
    // Three points give two edges. Fewer than two give none, and VEKDomain::Create then raises the
    // error.
    for (std::size_t i = 1; i < points.size(); ++i)
        edges.push_back(maker.Edge(points[i - 1], points[i]).cell);
    return BodyOf(std::move(edges));
}

VEKRef<VEKBody> VEKBodyBuilder::Polygon(const Points& corners)
{
    return BodyOf({CellMaker().Face(corners)});
}

VEKRef<VEKBody> VEKBodyBuilder::Shell(const std::vector<Points>& polygons, VEKBodyType type)
{
    CellMaker maker;
    std::vector<VEKRef<VEKCell>> faces;
    VEKListPtrVEKCell listed;
    // The faces vector keeps the cells alive while the list carries plain pointers to them.
    for (const Points& corners : polygons)
        listed.Append(faces.emplace_back(maker.Face(corners)).Get());
    auto body = VEKMake<VEKBody>(type);
    VEKKVXCreateTopCreateDomains(*body, listed)->Run();
    return body;
}

VEKRef<VEKBody> VEKBodyBuilder::Box(const VEKMathPoint& low, const VEKMathPoint& high, int slices)
{
    // The corners run counter-clockwise as seen from +X. From x = 0 to 10 in 4 slices, section 1
    // lies at 2.5. Both volumes at a section get its points from this one formula, so they match
    // exactly and the cells are shared. With no slices, max prevents a division by zero, and the
    // empty list of volumes raises the error at the end.
    const auto section = [&](int i) -> Points {
        const double x = low.x + (high.x - low.x) * i / std::max(slices, 1);
        return {{x, low.y, low.z}, {x, high.y, low.z}, {x, high.y, high.z}, {x, low.y, high.z}};
    };

    CellMaker maker;
    const Points first = section(0);
    // Reversing the corners turns the normal of the first section to -X, out of the first volume,
    // which therefore lies on its right.
    VEKOrientedCell back{maker.Face({first.rbegin(), first.rend()}), VEKSideRight};
    std::vector<VEKRef<VEKCell>> volumes;
    for (int i = 0; i < slices; ++i) {
        const Points from = section(i);
        const Points to = section(i + 1);
        const VEKRef<VEKCell> front = maker.Face(to);
        std::vector<VEKOrientedCell> faces{back, {front, VEKSideRight}};
        for (std::size_t corner = 0; corner < from.size(); ++corner) {
            const std::size_t next = (corner + 1) % from.size();
            // Taking two corners of the near section and then the far ones backwards makes the
            // normals of these four faces point outwards.
            faces.push_back({maker.Face({from[corner], from[next], to[next], to[corner]}), VEKSideRight});
        }
        volumes.push_back(VEKMake<VEKVolume>(std::move(faces)));
        // The same face also closes the next volume. Its +X normal points into that one, hence the
        // left side.
        back = {front, VEKSideLeft};
    }
    return BodyOf(std::move(volumes));
}

VEKRef<VEKBody> VEKBodyBuilder::InfiniteLine(const VEKMathLine& line, double reach)
{
    // The reach counts on each side: with a unit direction, a reach of 100 gives an edge 200 long.
    const VEKMathVector half = line.GetDirection() * reach;
    return Infinite(Polyline({line.GetOrigin() - half, line.GetOrigin() + half}));
}

VEKRef<VEKBody> VEKBodyBuilder::InfinitePlane(const VEKMathPlane& plane, double reach)
{
    const VEKMathPoint& origin = plane.GetOrigin();
    const VEKMathVector u = plane.GetFirstDirection() * reach;
    const VEKMathVector v = plane.GetSecondDirection() * reach;
    // The corners turn from u towards v, so the face's normal lies along u ^ v.
    return Infinite(Polygon({origin - u - v, origin + u - v, origin + u + v, origin - u + v}));
}

VEKRef<VEKBody> VEKBodyBuilder::Join(const std::vector<VEKRef<VEKBody>>& pieces)
{
    auto body = VEKMake<VEKBody>();
    // The new body shares these domains with the pieces; no cell is copied.
    for (const VEKRef<VEKBody>& piece : pieces)
        for (const VEKRef<VEKDomain>& domain : piece->GetDomains())
            body->AddDomain(domain.Get());
    return body;
}

VEKRef<VEKBody> VEKBodyBuilder::FromDomain(VEKDomain& domain)
{
    auto body = VEKMake<VEKBody>();
    body->AddDomain(&domain);
    return body;
}

VEKRef<VEKBody> VEKBodyBuilder::FromCell(VEKCell& cell)
{
    return BodyOf({VEKShare(&cell)});
}
