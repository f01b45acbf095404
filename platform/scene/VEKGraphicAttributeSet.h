#pragma once

#include <scene/VEKColorMap.h>

#include <algorithm>

/// How a primitive looks, packed into two words. A value too large for its bits saturates.
class VEKGraphicAttributeSet
{
public:
    /// The label colour, line type 1, the default thickness; shown, pickable and opaque.
    static constexpr std::uint32_t DefaultWord = 0xFD040400;
    static constexpr std::uint32_t OpaqueBlack = 0x000000FF;

    constexpr VEKGraphicAttributeSet() = default;
    constexpr explicit VEKGraphicAttributeSet(std::uint32_t word, std::uint32_t rgba = OpaqueBlack)
        : _word(word), _rgba(rgba)
    {}

    constexpr std::uint32_t GetWord() const { return _word; }
    constexpr void SetWord(std::uint32_t word) { _word = word; }
    /// Red in the highest byte, alpha in the lowest.
    constexpr std::uint32_t GetRGBAWord() const { return _rgba; }

    constexpr unsigned GetColor() const { return Get(Color); }
    constexpr void SetColor(unsigned index) { Set(Color, index); }

    constexpr VEKColor GetColorRGBA() const { return {Byte(3), Byte(2), Byte(1), Byte(0)}; }
    constexpr void SetColorRGBA(VEKColor color) { SetColorRGBA(color.red, color.green, color.blue, color.alpha); }
    constexpr void SetColorRGBA(int red, int green, int blue, int alpha)
    {
        for (const int component : {red, green, blue, alpha})
            _rgba = _rgba << 8 | static_cast<std::uint32_t>(std::clamp(component, 0, 255));
    }

    /// Pick mode 1 makes unpickable.
    constexpr unsigned GetPickMode() const { return Get(NoPick); }
    constexpr void SetPickMode(unsigned mode) { Set(NoPick, mode); }

    constexpr unsigned GetTransparentMode() const { return Get(Transparent); }
    constexpr void SetTransparentMode(unsigned mode) { Set(Transparent, mode); }

    /// In pixels; 0 is the thinnest line.
    constexpr unsigned GetThickness() const { return Get(Thickness); }
    constexpr void SetThickness(unsigned thickness) { Set(Thickness, thickness); }

    /// Types 0 and 1 are solid; the others are broken.
    constexpr unsigned GetLineType() const { return Get(LineType); }
    constexpr void SetLineType(unsigned type) { Set(LineType, type); }

    /// Of two primitives in one place, the one of higher priority is seen and picked.
    constexpr unsigned GetPriority() const { return Get(Priority); }
    constexpr void IncreasePriority(unsigned steps) { Set(Priority, GetPriority() + std::min(steps, Priority.mask)); }

    constexpr bool operator==(const VEKGraphicAttributeSet&) const = default;

private:
    struct Field
    {
        unsigned shift;
        unsigned mask;
    };

    static constexpr Field NoPick{0, 0x1};
    static constexpr Field Transparent{1, 0x1};
    static constexpr Field Priority{2, 0x3F};
    static constexpr Field Thickness{12, 0x3F};
    static constexpr Field LineType{18, 0x3F};
    static constexpr Field Color{24, 0xFF};

    constexpr unsigned Get(Field field) const { return _word >> field.shift & field.mask; }
    constexpr void Set(Field field, unsigned value)
    {
        _word = (_word & ~(field.mask << field.shift)) | std::min(value, field.mask) << field.shift;
    }
    constexpr std::uint8_t Byte(unsigned rank) const { return static_cast<std::uint8_t>(_rgba >> 8 * rank); }

    std::uint32_t _word = DefaultWord;
    std::uint32_t _rgba = OpaqueBlack;
};
