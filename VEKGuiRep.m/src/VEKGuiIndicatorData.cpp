/*
 * Keeps the place of the box and the start of its arrow in screen millimetres, and turns them into
 * model points with the ratio of the current drawing. A new offset or move discards the chosen
 * side, and the next position computed applies the move before it chooses again from the box's
 * last drawn size.
 */
#include "VEKGuiIndicatorData.h"

void VEKGuiIndicatorData::SetOffset(double x, double y)
{
    _offset = {static_cast<float>(x), static_cast<float>(y)};
    _side = AnchorSide::Unknown;
}

void VEKGuiIndicatorData::SetMove(const VEKMathVectorf& move)
{
    _move = move;
    _side = AnchorSide::Unknown;
}

void VEKGuiIndicatorData::SetSize(float width, float bottomExtent, float topExtent)
{
    _halfWidth = width / 2;
    _bottomExtent = bottomExtent;
    _topExtent = topExtent;
}

VEKMathPointf VEKGuiIndicatorData::ComputeCorner(float ratio, const VEKMathVectorf& horizontal,
                                                 const VEKMathVectorf& vertical)
{
    // The exchange empties the pending move, so the box and the arrow cannot both add it. At a
    // ratio of 0.5, a move of 10 model units adds 20 millimetres.
    if (const auto move = std::exchange(_move, std::nullopt)) {
        _offset.x += move->Dot(horizontal) / ratio;
        _offset.y += move->Dot(vertical) / ratio;
    }
    const VEKMathPointf corner = _anchor + (horizontal * _offset.x + vertical * _offset.y) * ratio;
    if (_side == AnchorSide::Unknown)
        ChooseSide(ratio, (_anchor - corner).Dot(horizontal), (_anchor - corner).Dot(vertical));
    return corner;
}

VEKMathPointf VEKGuiIndicatorData::ComputeAttachPoint(float ratio, const VEKMathVectorf& horizontal,
                                                      const VEKMathVectorf& vertical)
{
    const VEKMathPointf corner = ComputeCorner(ratio, horizontal, vertical);
    return corner + (horizontal * _attachment.x + vertical * _attachment.y) * ratio;
}

void VEKGuiIndicatorData::ChooseSide(float ratio, float anchorX, float anchorY)
{
    const auto attach = [&](AnchorSide side, float x, float y) {
        _side = side;
        _attachment = {x / ratio, y / ratio};
    };
    // Left and right are tested first, so an anchor beyond a corner is reached from the side, not
    // from above or below.
    if (anchorX < 0)
        attach(AnchorSide::Left, 0, 0);
    else if (anchorX > 2 * _halfWidth)
        attach(AnchorSide::Right, 2 * _halfWidth, 0);
    else if (anchorY < -_bottomExtent)
        attach(AnchorSide::Below, _halfWidth, -_bottomExtent);
    else if (anchorY > _topExtent)
        attach(AnchorSide::Above, _halfWidth, _topExtent);
    else
        attach(AnchorSide::Inside, _halfWidth, 0);
}
