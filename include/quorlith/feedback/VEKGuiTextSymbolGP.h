#pragma once

#include <foundation/Types.h>
#include <foundation/VEKString.h>
#include <math/VEKMathDirectionf.h>
#include <quorlith/Export.h>
#include <scene/VEKDynamicGP.h>

/// The drawing of a text label: an arrowhead on a point, a leader with a tick, and the text. Its sizes are
/// millimetres of the screen.
class QUORLITH_API VEKGuiTextSymbolGP : public VEKDynamicGP
{
public:
    VEKGuiTextSymbolGP() = default;
    VEKGuiTextSymbolGP(const VEKMathPointf& point, const VEKMathDirectionf& direction, int leaderSize, int arrowSize);
    /// The arrowhead is a fifth of the leader. The normal plays no part: the label always faces the user.
    VEKGuiTextSymbolGP(const VEKMathPointf& point, const VEKMathDirectionf& direction, const VEKMathDirectionf& normal,
                       int leaderSize);

    void AssociateText(const VEKUnicodeString& text) { _text = text; }
    /// Lengthens the leader: by model units, or by millimetres after SetRatio(1).
    void SetDecal(int decal) { _decal = decal; }
    void SetRatio(VEKBoolean inMillimetres) { _decalInMillimetres = inMillimetres; }
    /// Puts the text to the left of the leader.
    void ReverseOrientation(VEKBoolean reversed) { _reversed = reversed; }

    void ImmediateDraw(VEKRender& render, const VEKViewpoint* viewpoint, const VEKViewport* viewport) override;

    /// Divides the vector's component along the screen's up direction by the stretch factor.
    static void AntistretchVector(VEKMathVectorf& vector, float stretch, const VEKMathDirectionf& up,
                                  const VEKMathDirectionf& right, const VEKMathDirectionf& sight);

private:
    VEKMathPointf _point;
    VEKMathVectorf _direction;
    int _leaderSize = 0;
    int _arrowSize = 0;
    int _decal = 0;
    VEKUnicodeString _text;
    bool _reversed = false;
    bool _decalInMillimetres = false;
};
