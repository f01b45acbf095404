#pragma once

#include <foundation/Types.h>
#include <foundation/VEKString.h>
#include <scene/VEK3DMarkerGP.h>
#include <scene/VEKGraphicAttributeSet.h>

#include <array>

/// How a piece of feedback looks: a plain record, which the feedback copies. Colours are indices of the viewer's map.
class VEKGuiGraphicAttributeSet
{
public:
    /// The severities of the constructor's flag word.
    static constexpr std::uint64_t Question = 1ULL << 25;
    static constexpr std::uint64_t Information = 1ULL << 26;
    static constexpr std::uint64_t Warning = 1ULL << 27;
    static constexpr std::uint64_t Error = 1ULL << 28;

    /// Edges and vertices are styled by their role in the body.
    enum Column : short
    {
        MainCells,
        FreeBoundary,
        InnerBoundary,
    };
    using Columns = std::array<int, 3>;

    /// The severity chooses the icon and the colour of faces, edges and vertices. Other bits are ignored.
    explicit VEKGuiGraphicAttributeSet(std::uint64_t flags = 0)
    {
        for (const Severity& severity : SeveritiesByRank) {
            if (flags & severity.flag) {
                iconName = severity.icon;
                SetCellColors(static_cast<int>(severity.color));
                return;
            }
        }
    }

    void SetCellColors(int color)
    {
        faceColor = color;
        edgeColors.fill(color);
        vertexColors.fill(color);
    }

    /// The primitives' own attributes; their colour index is the label's.
    VEKGraphicAttributeSet graphicAttributes;

    // A colour, line type or thickness of 0 leaves the representation its own.
    int showFaces = 1;
    int faceColor = 0; ///< VEKColorMap::TrueColor applies the RGBA colour of the attributes above.
    Columns showEdges{1, 1, 1};
    Columns edgeColors{};
    Columns edgeLineTypes{};
    Columns edgeThicknesses{4, 2, 2};
    Columns showVertices{1, 1, 1};
    Columns vertexColors{};
    Columns vertexSymbols{VEK3DMarkerGP::Concentric, VEK3DMarkerGP::FullCircle, VEK3DMarkerGP::FullCircle};

    VEKString iconName;
    VEKBoolean outerBox = VEKTrue;
    /// The colour toward which the label's colours are blended.
    int secondColor = VEKColorMap::LabelBackground;
    /// From the label's location point, in millimetres of the screen.
    double labelOffsetX = 10.0;
    double labelOffsetY = 25.0;
    /// With 1 nothing that is drawn can be picked.
    int pickOff = 0;

private:
    struct Severity
    {
        std::uint64_t flag;
        const char* icon;
        unsigned color;
    };

    static constexpr Severity SeveritiesByRank[] = {
        {Information, "I_WydInfoP2.bmp", VEKColorMap::Information},
        {Question, "I_WydInterroP2.bmp", VEKColorMap::Question},
        {Warning, "I_WydWarningP2.bmp", VEKColorMap::Warning},
        {Error, "I_WydErrorP2.bmp", VEKColorMap::Error},
    };
};
