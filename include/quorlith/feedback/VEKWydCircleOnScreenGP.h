#pragma once

#include <math/VEKMathDirection2D.h>
#include <math/VEKMathPoint.h>
#include <quorlith/Export.h>
#include <scene/VEKDynamicGP.h>
#include <scene/VEKRender.h>

#include <optional>

/// A circle that faces the user, whose radius is in millimetres whatever the zoom, with an optional text beside it.
class QUORLITH_API VEKWydCircleOnScreenGP : public VEKDynamicGP
{
public:
    VEKWydCircleOnScreenGP(const VEKMathPoint& center, float radius) : _center(center), _radius(radius) {}

    void SetOrigin(const VEKMathPoint& center) { _center = center; }

    /// The text stands in that direction from the centre: one of the model, or one of the screen.
    void AssociateText(const VEKUnicodeString& text, const VEKMathDirection& direction);
    void AssociateText(const VEKUnicodeString& text, const VEKMathDirection2D& screenDirection);

    /// The anchor that keeps a text outside the circle, for a direction along the screen's right and up.
    static VEKAnchorPoint ComputeTextPosition(double x, double y);

    /// Undoes the stretch of the current drawing in a vector of the screen's plane.
    void StrechCorrection(float& x, float& y, float& z, const VEKMathDirectionf& up);

    void ImmediateDraw(VEKRender& render, const VEKViewpoint* viewpoint, const VEKViewport* viewport) override;

private:
    VEKMathVectorf Unstretched(VEKMathVectorf vector, const VEKMathDirectionf& up);
    void DrawText(VEKRender& render, const VEKMathDirectionf& up, float modelRadius);

    VEKMathPoint _center;
    float _radius;
    std::optional<VEKUnicodeString> _text;
    VEKMathDirection _textDirection;
    std::optional<VEKMathDirection2D> _screenTextDirection; // Comes before the model's direction.

    // Of the current drawing.
    VEKMathVector2Df _textComponents;
    float _stretch = 1;
    VEKMathDirectionf _horizontal;
};
