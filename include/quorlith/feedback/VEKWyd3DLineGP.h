#pragma once

#include <math/VEKMathDirection.h>
#include <math/VEKMathPoint.h>
#include <quorlith/Export.h>
#include <scene/VEKDynamicGP.h>

#include <optional>

/// A segment in the plane of the screen, whose lengths are millimetres whatever the zoom.
class QUORLITH_API VEKWyd3DLineGP : public VEKDynamicGP
{
public:
    /// From the point along the direction.
    VEKWyd3DLineGP(const VEKMathPoint& point, const VEKMathDirection& direction, float length);

    /// Of the second length along the second direction, centred at the first length along the first direction.
    VEKWyd3DLineGP(const VEKMathPoint& point, const VEKMathDirection& firstDirection, float firstLength,
                   const VEKMathDirection& secondDirection, float secondLength);

    void ImmediateDraw(VEKRender& render, const VEKViewpoint* viewpoint, const VEKViewport* viewport) override;

private:
    VEKMathPointf _origin;
    VEKMathVectorf _firstVector;
    std::optional<VEKMathVectorf> _secondVector;
    float _firstLength;
    float _halfSecondLength = 0;
};
