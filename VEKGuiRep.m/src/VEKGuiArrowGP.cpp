/*
 * Draws the leader of an indicator as one polyline whose head and stub keep their size on the
 * screen. The shared data gives the start point, the leader is bent outward from the chosen side
 * of the box, and the head is set on the anchor. Computing the attach point may apply a pending
 * move and choose the side, so the side has to be read after it.
 */
#include "VEKGuiArrowGP.h"

#include <quorlith/feedback/VEKGuiTextSymbolGP.h>

#include <scene/VEK3DViewpoint.h>
#include <scene/VEKRender.h>

VEK_IMPLEMENT_COMPONENT(VEKGuiArrowGP, VEKDynamicGP);

namespace {

/// The directions of the head: towards its tip, and across it.
struct Head
{
    VEKMathVectorf along;
    VEKMathVectorf across;
};

VEKMathVectorf Outward(AnchorSide side, const VEK3DViewpoint& view)
{
    switch (side) {
    case AnchorSide::Right: return view.GetRightDirection();
    case AnchorSide::Left: return -view.GetRightDirection();
    case AnchorSide::Above: return view.GetUpDirection();
    default: return -view.GetUpDirection();
    }
}

// In a stretched view the head is built as it should look, then taken back into the model.
Head HeadFor(const VEKMathVectorf& leader, const VEK3DViewpoint& view)
{
    const VEKMathDirectionf& right = view.GetRightDirection();
    const VEKMathDirectionf& up = view.GetUpDirection();
    const VEKMathDirectionf& sight = view.GetSightDirection();
    const float stretch = view.GetStretch();

    VEKMathDirectionf along(leader);
    if (stretch == 1)
        return {along, along ^ sight};
    // Dividing the part along the right by the stretch gives the direction as it should look: at a
    // stretch of 2, parts of 0.8 right and 0.6 up become 0.4 and 0.6.
    along = right * (along.Dot(right) / stretch) + up * along.Dot(up) + sight * along.Dot(sight);
    Head head{along, along ^ sight};
    VEKGuiTextSymbolGP::AntistretchVector(head.along, stretch, up, right, sight);
    VEKGuiTextSymbolGP::AntistretchVector(head.across, stretch, up, right, sight);
    return head;
}

} // namespace

void VEKGuiArrowGP::ImmediateDraw(VEKRender& render, const VEKViewpoint* viewpoint, const VEKViewport*)
{
    const auto* view = VEKQuery<VEK3DViewpoint>(viewpoint);
    if (!view || !_data)
        return;
    const VEKMathPointf tip = _data->GetAnchor();
    const float millimetre = render.GetMMFromModelRatio(tip);
    const VEKMathPointf start =
        _data->ComputeAttachPoint(millimetre, view->GetRightDirection(), view->GetUpDirection());
    const float headLength = LeaderArrow::HeadLength * millimetre;
    // An anchor nearer to the start than the head is long leaves no room for a leader, so nothing
    // is drawn.
    if (_data->GetSide() == AnchorSide::Inside || start.DistanceTo(tip) < headLength)
        return;

    const VEKMathPointf bend = LeaderArrow::Bend(start, Outward(_data->GetSide(), *view), tip, millimetre);
    const Head head = HeadFor(tip - bend, *view);
    const VEKMathPointf base = tip - head.along * headLength;
    const VEKMathVectorf barb = head.across * (LeaderArrow::HeadHalfWidth * millimetre);
    // From the base the line goes round one barb, the tip and the other barb and back, so leader
    // and head need no second polyline.
    render.DrawPolyline(std::array{start, bend, base, base - barb, tip, base + barb, base});
}
