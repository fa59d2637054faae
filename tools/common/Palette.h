// The standard Windows 16-colour palette that the title picture and the icon are painted in.
#pragma once

#include <array>
#include <cstdint>

struct PaletteColour {
    std::uint8_t red, green, blue;
};

// Entries in their usual order: black, dark red, dark green, olive, navy, purple, teal, silver,
// grey, red, green, yellow, blue, magenta, cyan, white.
inline constexpr std::array<PaletteColour, 16> kStandardPalette{{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};
