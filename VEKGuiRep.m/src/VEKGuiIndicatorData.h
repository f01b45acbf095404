#pragma once

#include "ScreenDrawing.h"

#include <math/VEKMathPoint.h>
#include <math/VEKMathPointf.h>
#include <math/VEKMathVector2Df.h>

#include <optional>

/// Where the anchor lies, seen from the indicator's box.
enum class AnchorSide
{
    Unknown = 0,
    Right = 1,
    Left = 2,
    Below = 3,
    Above = 4,
    Inside = 5, ///< There is no arrow.
};

/// Where the box of an old-style indicator is, and where its arrow leaves it. The box and the arrow share one.
///
/// The box extends to the right of its reference point, and both above and below it. A ratio is the number of model
/// units in one millimetre of the screen.
class VEKGuiIndicatorData final : public VEKBaseUnknown
{
public:
    void SetAnchor(const VEKMathPoint& anchor) { _anchor = VEKMathPointf(anchor); }
    const VEKMathPointf& GetAnchor() const { return _anchor; }

    /// From the anchor to the reference point, in millimetres of the screen.
    void SetOffset(double x, double y);
    /// The next drawing adds this move, in model units, to the offset.
    void SetMove(const VEKMathVectorf& move);
    /// The box as it was last drawn, in model units.
    void SetSize(float width, float bottomExtent, float topExtent);

    void SetSide(AnchorSide side) { _side = side; }
    AnchorSide GetSide() const { return _side; }

    /// The reference point. Both apply the pending move, and choose the arrow's side after the box has moved.
    VEKMathPointf ComputeCorner(float ratio, const VEKMathVectorf& horizontal, const VEKMathVectorf& vertical);
    VEKMathPointf ComputeAttachPoint(float ratio, const VEKMathVectorf& horizontal, const VEKMathVectorf& vertical);

private:
    void ChooseSide(float ratio, float anchorX, float anchorY);

    VEKMathPointf _anchor;
    VEKMathVector2Df _offset;
    VEKMathVector2Df _attachment; ///< From the reference point, in millimetres.
    std::optional<VEKMathVectorf> _move;
    AnchorSide _side = AnchorSide::Unknown;
    float _halfWidth = 0;
    float _bottomExtent = 0;
    float _topExtent = 0;
};
