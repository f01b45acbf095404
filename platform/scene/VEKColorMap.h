#pragma once

#include <foundation/Export.h>

#include <array>
#include <cstdint>

struct VEKColor
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    bool operator==(const VEKColor&) const = default;
};

/// The colours behind a viewer's colour indices.
class VEK_API VEKColorMap
{
public:
    static constexpr unsigned Black = 0;
    static constexpr unsigned Surface = 240;
    static constexpr unsigned Preselection = 241;
    static constexpr unsigned Background = 242;
    static constexpr unsigned Warning = 244;
    static constexpr unsigned Question = 245;
    static constexpr unsigned Information = 246;
    static constexpr unsigned Error = 247;
    static constexpr unsigned Highlight = 251;
    static constexpr unsigned Label = 253;
    static constexpr unsigned LabelBackground = 254;
    /// Not a colour of the map: the attributes' own RGBA colour applies.
    static constexpr unsigned TrueColor = 255;

    VEKColorMap();

    /// An index beyond the map is black.
    VEKColor GetColor(unsigned index) const { return index < _colors.size() ? _colors[index] : VEKColor(); }

private:
    std::array<VEKColor, TrueColor> _colors;
};
