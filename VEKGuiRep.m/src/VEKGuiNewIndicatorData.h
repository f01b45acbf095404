#pragma once

#include "ScreenDrawing.h"

#include <math/VEKMathDirectionf.h>
#include <math/VEKMathPoint.h>
#include <math/VEKMathPointf.h>
#include <math/VEKMathVector2Df.h>

#include <array>
#include <optional>

class VEK3DViewpoint;
class VEKCharacterFont;
class VEKRender;
class VEKViewpoint;

/// All that a feature label shows, and its layout. The label and its primitives share one.
///
/// The label lies in the plane of the screen and keeps its size there, so it is laid out again at each drawing. Its
/// own coordinates start at its left end and run along its axis and upwards, in model units:
///
///      .--.--------------.---.---------------------.
///     ( icon ) first text  >  second text  [x] [=]  )
///      `--'--------------'---'---------------------'
class VEKGuiNewIndicatorData final : public VEKBaseUnknown
{
public:
    enum Part : int
    {
        Arrow = 1,
        LeftInner = 2, ///< Drawing it lays the label out, so it comes first.
        RightInner = 3,
        FirstText = 4, ///< With the icon.
        SecondText = 5,
        Outline = 6,
        LittleArrow = 7,
        RemoveButton = 8,
        ReplaceButton = 9,
        FeatureName = 100, ///< Plus the feature's position.
    };

    VEKGuiNewIndicatorData();

    void SetButtons(bool remove, bool replace);
    void SetButtonHighlight(bool remove, bool replace);
    void SetIcon(VEKRef<VEKPixelImage> icon) { _icon = ScreenIcon(std::move(icon)); }
    void SetOuterShown(bool shown) { _outerShown = shown; }
    void SetExpanded(bool expanded) { _expanded = expanded; }
    void SetLittleArrowLeft(bool left) { _littleArrowLeft = left; }

    /// An empty text leaves the former one.
    void SetFirstText(const VEKUnicodeString& text) { _first.Set(text); }
    void SetSecondText(const VEKUnicodeString& text) { _second.Set(text); }

    void SetAnchor(const VEKMathPoint& anchor) { _anchor = VEKMathPointf(anchor); }
    VEKMathPoint GetAnchor() const { return VEKMathPoint(_anchor); }
    /// From the anchor to the label's origin, in millimetres of the screen.
    void SetOffset(double x, double y) { _offset = {static_cast<float>(x), static_cast<float>(y)}; }
    /// The next layout adds this move, in model units, to the offset.
    void SetDragVector(const VEKMathVectorf& move) { _drag = move; }

    /// As the last layout left them.
    const VEKMathPointf& GetOrigin() const { return _origin; }
    const VEKMathDirectionf& GetRightDirection() const { return _right; }
    const VEKMathDirectionf& GetUpDirection() const { return _up; }

    /// A failure leaves the previous layout.
    HRESULT ComputeLayout(const VEKRender& render, const VEKViewpoint* viewpoint);

    /// Nothing is drawn before one layout has succeeded, nor in a view other than the current viewer's main one.
    HRESULT DrawPart(VEKRender& render, const VEKViewpoint* viewpoint, int part, int removeIndex, int replaceIndex);

private:
    /// The abscissas of the layout, from left to right.
    enum Station
    {
        Junction,
        DiscEnd,
        FirstTextStart,
        FirstTextEnd,
        FirstBoxEnd,
        LittleArrowEnd,
        SecondTextStart,
        SecondTextEnd,
        SecondBoxEnd,
        RemoveEnd,
        ReplaceStart,
        ReplaceEnd,
        LabelEnd,
        StationCount,
    };

    /// The lines of one section, and their size.
    struct Text
    {
        void Set(const VEKUnicodeString& text);
        void MeasureIfChanged(const VEKCharacterFont& font, float stretch);
        float LineCount() const { return static_cast<float>(lines.Size()); }

        VEKListValVEKUnicodeString lines;
        VEKUnicodeString longestLine;
        bool changed = true;
        float pixelWidth = 0;
        float pixelHeight = 0;
        float pixelDescent = 0;
        float lineHeight = 0;
        float descent = 0;
    };

    struct Button
    {
        bool enabled = false;
        bool highlighted = false;
    };

    /// The arc that rounds off the right end.
    struct Cap
    {
        VEKMathPointf center;
        VEKMathPointf apex;
        float radius;
        float halfAngle;
    };

    /// Where the arrow leaves the label, and which way.
    struct Attachment
    {
        VEKMathPointf point;
        VEKMathVectorf outward;
    };

    bool IsSeenFromElsewhere(const VEK3DViewpoint& viewpoint) const;
    void PlaceOrigin();
    void ScaleText(Text& text, const VEKCharacterFont& font, float heightWithoutText) const;
    void LayOutFirstSection(const VEKCharacterFont& font);
    void LayOutSecondSection(const VEKCharacterFont& font);
    void SetStationsFrom(Station first, float abscissa);

    HRESULT DrawLaidOutPart(VEKRender& render, int part, int removeIndex, int replaceIndex);
    void DrawLeftInner(VEKRender& render) const;
    void DrawRightInner(VEKRender& render) const;
    void DrawIconAndFirstText(VEKRender& render) const;
    void DrawSecondText(VEKRender& render) const;
    HRESULT DrawFeatureName(VEKRender& render, int position) const;
    void DrawOutline(VEKRender& render) const;
    void DrawLittleArrow(VEKRender& render);
    HRESULT DrawButton(VEKRender& render, const Button& button, int index, const ScreenIcon& icon, Station start) const;
    void DrawArrow(VEKRender& render) const;

    void DrawLine(VEKRender& render, const Text& text, int position, Station start, const Text& alignedWith) const;
    void DrawBox(VEKRender& render, float left, float right, float depth) const;
    void DrawCap(VEKRender& render, float depth) const;
    void DrawSector(VEKRender& render, const VEKMathPointf& center, const VEKMathPointf& apex, float radius, float from,
                    float to) const;

    VEKMathPointf At(float along, float up) const { return _origin + _right * along + _up * up; }
    VEKMathPointf MiddleAfter(Station start) const;
    float Bulge() const;
    Cap CapDownTo(float depth) const;
    std::optional<Attachment> ChooseArrowSide() const;

    // What is shown.
    ScreenIcon _icon;
    Text _first;
    Text _second;
    Button _remove;
    Button _replace;
    bool _outerShown = true;
    bool _expanded = false;
    bool _littleArrowLeft = false;
    VEKMathPointf _anchor;
    VEKMathVector2Df _offset;
    std::optional<VEKMathVectorf> _drag;

    // The view of the last layout. The ratios are model units for one millimetre and for one pixel.
    bool _laidOut = false;
    bool _seenFromElsewhere = false;
    VEKMathDirectionf _sight;
    VEKMathDirectionf _up;
    VEKMathDirectionf _right;
    float _millimetre = 0;
    float _pixel = 0;
    float _stretch = 0;

    // The last layout. The boxes reach the same height above the axis, and each its own depth below.
    VEKMathPointf _origin;
    std::array<float, StationCount> _x{};
    float _discRadius = 0;
    float _height = 0;
    float _firstDepth = 0;
    float _secondDepth = 0;
    const VEKPixelImage* _littleArrow = nullptr;

    // The little arrow in the colour it was last drawn in, which seldom changes between two frames.
    VEKRef<VEKPixelImage> _tintedArrow;
    VEKColor _tint;
};
