/*
 * Fills a table of 255 colours in two passes: a 6 x 6 x 6 cube at indices 0 to 215, then the named
 * colours from 240 up. Entries that neither pass writes keep the default opaque black.
 */
#include <scene/VEKColorMap.h>

namespace {

struct NamedColor
{
    unsigned index;
    VEKColor color;
};

// Chosen for a light background.
constexpr NamedColor NamedColors[] = {
    {VEKColorMap::Surface, {226, 208, 160}},    {VEKColorMap::Preselection, {0, 160, 150}},
    {VEKColorMap::Background, {232, 237, 243}}, {VEKColorMap::Warning, {176, 132, 0}},
    {VEKColorMap::Question, {112, 64, 200}},    {VEKColorMap::Information, {20, 104, 204}},
    {VEKColorMap::Error, {196, 24, 40}},        {VEKColorMap::Highlight, {245, 110, 0}},
    {VEKColorMap::Label, {24, 32, 48}},         {VEKColorMap::LabelBackground, {255, 255, 250}},
};

constexpr unsigned CubeSide = 6;

// Takes the base-6 digit of the rank and spreads it over 0 to 255 in steps of 51; rank 8 gives
// digit 2, hence 102.
constexpr std::uint8_t CubeLevel(unsigned rank)
{
    return static_cast<std::uint8_t>(rank % CubeSide * 255 / (CubeSide - 1));
}

} // namespace

VEKColorMap::VEKColorMap()
{
    // The map starts with a colour cube, from black to white.
    for (unsigned index = 0; index < CubeSide * CubeSide * CubeSide; ++index)
        _colors[index] = {CubeLevel(index / CubeSide / CubeSide), CubeLevel(index / CubeSide), CubeLevel(index)};
    for (const NamedColor& named : NamedColors)
        _colors[named.index] = named.color;
}
