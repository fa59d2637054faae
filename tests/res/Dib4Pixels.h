// Reads pixels of a stored 4-bit bitmap and its 1-bit mask, rows kept bottom-up as in the files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

struct Dib4Pixels {
    std::span<const unsigned char> bytes;
    std::size_t pixelsAt = 0; // offset of the first stored (bottom) colour row
    int width = 0;
    int height = 0;

    std::size_t colourRowBytes() const {
        return static_cast<std::size_t>((width * 4 + 31) / 32 * 4);
    }
    std::size_t maskRowBytes() const { return static_cast<std::size_t>((width + 31) / 32 * 4); }

    // Palette index of the pixel in column x of row y counted from the top.
    int index(int x, int y) const {
        const unsigned char pair = bytes[pixelsAt + (height - 1 - y) * colourRowBytes() + x / 2];
        return x % 2 == 0 ? pair >> 4 : pair & 0x0F;
    }

    // Whether the mask, which follows the colour rows, lets the pixel show.
    bool opaque(int x, int y) const {
        const std::size_t maskAt = pixelsAt + height * colourRowBytes();
        const unsigned char bits = bytes[maskAt + (height - 1 - y) * maskRowBytes() + x / 8];
        return ((bits >> (7 - x % 8)) & 1) == 0;
    }
};
