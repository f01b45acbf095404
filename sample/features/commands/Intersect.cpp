// The points at which a curve meets another curve or a surface. There may be several.

#include "FeatureCommand.h"
#include "Geometry.h"

#include <optional>

namespace sample {
namespace {

/// The point of the edge's line at which it is level with a plane; none when that is off the edge.
std::optional<VEKMathPoint> Pierce(const VEKEdge& edge, const VEKMathPoint& origin, const VEKMathVector& normal)
{
    const VEKMathVector along = edge.GetEnd() - edge.GetStart();
    // The place along the edge, 0 at its start and 1 at its end. For an edge from z = 0 to z = 10
    // and a plane at z = 4 with its normal along Z, this is 4 / 10 = 0.4.
    const double ratio = normal.Dot(origin - edge.GetStart()) / normal.Dot(along);
    // Written as a negation so that it also refuses a ratio that is not a number: an edge lying in
    // the plane gives 0 / 0, and every comparison with that is false. A parallel edge off the
    // plane gives an infinite ratio and is refused as well.
    if (!(ratio >= -VEKGeometricResolution && ratio <= 1 + VEKGeometricResolution))
        return std::nullopt;
    return edge.GetStart() + along * ratio;
}

std::optional<VEKMathPoint> Meet(const VEKEdge& edge, const VEKFace& face, bool isUnbounded)
{
    // First meets the unbounded plane of the face; the loop then drops a point outside the
    // outline, unless the face counts as unbounded.
    const std::optional<VEKMathPoint> point = Pierce(edge, face.GetPosition(), face.GetNormal());
    const std::vector<VEKMathPoint>& corners = face.GetOutline();
    for (std::size_t i = 0; point && !isUnbounded && i < corners.size(); ++i) {
        // Points to the inner side when the outline runs counter-clockwise about the normal. With
        // the normal along Z and a side from (0, 0) to (10, 0) it is (0, 10, 0), so the point (5,
        // -1) gives -10 and is dropped. The modulo joins the last corner to the first.
        const VEKMathVector inwards = face.GetNormal() ^ (corners[(i + 1) % corners.size()] - corners[i]);
        if (inwards.Dot(*point - corners[i]) < -VEKGeometricResolution)
            return std::nullopt;
    }
    return point;
}

std::optional<VEKMathPoint> Meet(const VEKEdge& edge, const VEKEdge& other, bool isUnbounded)
{
    const VEKMathLine line(other.GetStart(), other.GetEnd());
    // What is left of the edge's direction without its part along the line: for a line along X and
    // an edge along (1, 1, 0) it is (0, 1, 0). The plane with this normal contains the line, so
    // Pierce finds where the edge comes level with it. Parallel edges give a zero normal, and
    // Pierce then returns none.
    const VEKMathVector across = line.GetDirection() ^ (edge.GetEnd() - edge.GetStart()) ^ line.GetDirection();
    const std::optional<VEKMathPoint> point = Pierce(edge, other.GetStart(), across);
    // Skew edges get a point from Pierce too, but it lies off the line.
    if (!point || point->DistanceTo(line.Project(*point)) > VEKGeometricResolution)
        return std::nullopt;
    // On a bounded edge of length 10, the point may be up to 5 from the middle, plus the
    // resolution.
    const bool isWithin = point->DistanceTo(other.GetPosition()) <= other.GetMeasure() / 2 + VEKGeometricResolution;
    return isUnbounded || isWithin ? point : std::nullopt;
}

void BuildIntersect(VEKSpecObject& intersect)
{
    const VEKRef<VEKBody> curve = BodyOf(intersect, "FirstElement");
    const VEKRef<VEKBody> other = BodyOf(intersect, "SecondElement");
    // Decides which overload of Meet applies and which cells are compared: faces if the second
    // input has any dimension above a curve, otherwise edges.
    const bool isSurface = other->GetHighestDimension() >= 2;
    const VEKListPtrVEKCell obstacles = other->GetAllCells(isSurface ? 2 : 1);

    std::vector<VEKMathPoint> points;
    std::vector<VEKRef<VEKBody>> pieces;
    for (const VEKCell* cell : curve->GetAllCells(1))
        for (const VEKCell* obstacle : obstacles) {
            const auto& edge = static_cast<const VEKEdge&>(*cell);
            const auto point = isSurface ? Meet(edge, static_cast<const VEKFace&>(*obstacle), other->IsInfinite())
                                         : Meet(edge, static_cast<const VEKEdge&>(*obstacle), other->IsInfinite());
            const auto isTheSame = [&point](const VEKMathPoint& known) {
                return known.DistanceTo(*point) < VEKGeometricResolution;
            };
            // A crossing at a vertex shared by two edges is found once for each, but kept once.
            // The test on the point must come first, because the lambda dereferences it.
            if (point && std::ranges::none_of(points, isTheSame))
                pieces.push_back(VEKBodyBuilder::Point(points.emplace_back(*point)));
        }
    if (pieces.empty())
        throw VEKError("The two elements do not cross.");
    SetResult(intersect, VEKBodyBuilder::Join(pieces));
}

VEK_DECLARE_START_UP({.type = "KFLIntersect",
                      .parent = VEKShapeType::Geom,
                      .catalog = VEKShapeCatalog,
                      .baseName = "Intersect",
                      .icon = "I_Point",
                      .attributes = {{"FirstElement", VEKAttrSpecObject}, {"SecondElement", VEKAttrSpecObject}},
                      .build = &BuildIntersect});

class VEKKFLUIIntersect : public FeatureCommand
{
public:
    explicit VEKKFLUIIntersect(const Launch& launch) : FeatureCommand("Intersect", "KFLIntersect", launch) {}

private:
    void BuildPanel() override
    {
        // The accepted kinds match what BuildIntersect reads: edges from the first input, faces or
        // edges from the second.
        AddInput("FirstElement", {"VEKKFLLineMenu"}).AddOrderedCurveAcq();
        VEKKFLUIFeatureAgent& second = AddInput("SecondElement", {"VEKKFLLineMenu"});
        second.AddOrderedSurfAcq();
        second.AddOrderedCurveAcq();
    }
};

} // namespace

SAMPLE_REGISTER_COMMAND(VEKKFLUIIntersect, "KFLIntersect");

} // namespace sample
