/*
 * Sizes texts from their character count and a line height alone.
 */
#include <scene/VEKCharacterFont.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float GreatestHeight = 1000;

} // namespace

// Apart from 0, an index is the height of a line.
int VEKCharacterFont::GetFontIndex(float height) const
{
    // Rounds up, so 12.2 gives 13. The cap comes before the cast, which keeps huge heights within
    // int.
    return height > 0 ? static_cast<int>(std::ceil(std::min(height, GreatestHeight))) : 0;
}

VEKTextSize VEKCharacterFont::GetStringSize(const VEKUnicodeString& text, int fontIndex) const
{
    return Measure(text, fontIndex > 0 ? fontIndex : _usualHeight);
}

VEKTextSize VEKCharacterFont::Measure(const VEKUnicodeString& text, int height) const
{
    // Two thirds of the height, rounded up: 12 gives 8, and 10 gives 7.
    const int advance = height - height / 3;
    return {text.GetLengthInChar() * advance, height, height / 4};
}
