/*
 * Tests each drawn shape against a square window around a pixel and collects the hits instead of
 * drawing. Lines and markers go through HitIfNear, texts and images through HitIfInside, while
 * faces are tested at the centre alone; all end in AddHit, which keeps the best hit of a
 * primitive. GetPickPaths sorts at the end with the same Covers that AddHit uses, by depth and
 * then by priority.
 */
#include <scene/VEKPickingRender.h>

#include <scene/VEK3DMarkerGP.h>
#include <scene/VEK3DPlanarFaceGP.h>

#include <limits>

namespace {

// Comes before every finite depth. Two such hits are equal in depth, so their priority decides.
constexpr float Foremost = -std::numeric_limits<float>::infinity();

/// How far in front of its place, in pixels, a shape counts for each dimension that it lacks to be a face. It lets
/// an edge win over the sloping faces around it.
constexpr float HeadStart = 8;

VEKMathVectorf Between(const VEKPixel& from, const VEKPixel& to)
{
    return {to.x - from.x, to.y - from.y, 0};
}

/// Twice the signed area.
float Area(const VEKPixel& a, const VEKPixel& b, const VEKPixel& c)
{
    return Between(a, b).Cross(Between(a, c)).z;
}

} // namespace

VEKPickingRender::VEKPickingRender(const VEKVizViewer& viewer, const VEKPixel& center, float size)
    : VEKRender(viewer), _center(center), _reach(size / 2)
{}

VEKPickingRender::VEKPickingRender(const VEK3DViewpoint& viewpoint, const VEKPixel& center, float size)
    : VEKRender(viewpoint), _center(center), _reach(size / 2)
{}

VEKPickPathList VEKPickingRender::GetPickPaths() const
{
    // Between equals, what was drawn last lies on top.
    std::vector<Hit> hits(_hits.rbegin(), _hits.rend());
    // The sort must be stable to keep the reversed drawing order between hits that neither depth
    // nor priority separates.
    std::ranges::stable_sort(hits, &Hit::Covers);
    VEKPickPathList paths;
    for (const Hit& hit : hits)
        paths.Append(hit.path);
    return paths;
}

bool VEKPickingRender::SetGraphicAttribute(const VEKGraphicAttributeSet& attributes)
{
    // The base call comes first, since the answer is read back from the current attribute.
    VEKRender::SetGraphicAttribute(attributes);
    return GetCurrentAttribute().GetPickMode() == VEKRep::Pickable;
}

void VEKPickingRender::DrawPolyline(std::span<const VEKMathPointf> points)
{
    for (std::size_t end = 1; end < points.size(); ++end) {
        const VEKPixel start = ToPixel(points[end - 1]);
        const VEKMathVectorf segment = Between(start, ToPixel(points[end]));
        const float length2 = segment.SquareNorm();
        // Finds the place on the segment closest to the centre, as a share of its length. From (0,
        // 0) to (10, 0) with the centre at (4, 3), it is 40 / 100 = 0.4. The clamp keeps it
        // between the ends, and a segment seen end-on, of length 0, uses its start instead of
        // dividing by zero.
        const float ratio = length2 > 0 ? std::clamp(Between(start, _center).Dot(segment) / length2, 0.0F, 1.0F) : 0;
        HitIfNear(points[end - 1] + (points[end] - points[end - 1]) * ratio, 1);
    }
}

void VEKPickingRender::DrawPlanarFace(const VEK3DPlanarFaceGP& face)
{
    for (const auto& [a, b, c] : face.GetTriangles()) {
        const float whole = Area(ToPixel(a), ToPixel(b), ToPixel(c));
        // A triangle seen edge-on has no area to divide by.
        if (whole == 0)
            continue;
        // The shares of b and c in the centre's position. For a (0, 0), b (10, 0), c (0, 10) and
        // the centre (2, 3), they are 20 / 100 = 0.2 and 30 / 100 = 0.3. Dividing by the signed
        // area cancels its sign, so triangles of either winding are hit.
        const float towardsB = Area(ToPixel(a), _center, ToPixel(c)) / whole;
        const float towardsC = Area(ToPixel(a), ToPixel(b), _center) / whole;
        constexpr float seam = 1e-5F; // No pixel falls between two triangles.
        if (towardsB >= -seam && towardsC >= -seam && towardsB + towardsC <= 1 + seam) {
            const VEKMathPointf point = a + (b - a) * towardsB + (c - a) * towardsC;
            AddHit(point, GetDepth(point));
        }
    }
}

void VEKPickingRender::DrawMarker(const VEK3DMarkerGP& marker)
{
    HitIfNear(marker.GetPoint(), 0);
}

void VEKPickingRender::DrawText(const VEKMathPointf& point, const VEKUnicodeString& text, VEKAnchorPoint anchor,
                                float height, bool)
{
    HitIfInside(point, GetTextBox(point, text, anchor, height));
}

void VEKPickingRender::DrawImage(const VEKMathPointf& point, const VEKPixelImage& image)
{
    HitIfInside(point, GetImageBox(point, image));
}

bool VEKPickingRender::Hit::Covers(const Hit& other) const
{
    return depth != other.depth ? depth < other.depth : priority > other.priority;
}

void VEKPickingRender::HitIfNear(const VEKMathPointf& point, int dimension)
{
    const VEKMathVectorf gap = Between(_center, ToPixel(point));
    // The distance from the centre adds to the depth. At depth 100, a marker 3 pixels away counts
    // as 100 + 3 - 16 = 87, a line through the centre as 92 and a face as 100.
    if (std::abs(gap.x) <= _reach && std::abs(gap.y) <= _reach)
        AddHit(point, GetDepth(point) + gap.Norm() - HeadStart * static_cast<float>(2 - dimension));
}

void VEKPickingRender::HitIfInside(const VEKMathPointf& point, const VEKPixelBox& box)
{
    const VEKMathVectorf inside = Between(box.corner, _center);
    if (inside.x >= 0 && inside.x <= box.width && inside.y >= 0 && inside.y <= box.height)
        AddHit(point, Foremost);
}

void VEKPickingRender::AddHit(const VEKMathPointf& point, float depth)
{
    // A NaN compares false with everything, which would break the ordering that the sort relies
    // on.
    if (std::isnan(depth))
        return;
    const Hit hit{IsInForeground() ? Foremost : depth, GetCurrentAttribute().GetPriority(),
                  VEKMake<VEKPickPath>(GetRepStack(), GetPrimitiveIndex(), ToModel(point))};
    // Only the latest hit is compared, so the shapes of one primitive merge when their hits follow
    // each other directly. A face hit in two triangles thus yields one path, at the nearer point.
    const bool isSamePrimitive = !_hits.empty() && _hits.back().path->GetReps() == hit.path->GetReps() &&
                                 _hits.back().path->GetCurrentSubElement() == GetPrimitiveIndex();
    if (!isSamePrimitive)
        _hits.push_back(hit);
    else if (hit.Covers(_hits.back()))
        _hits.back() = hit;
}
