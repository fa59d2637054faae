// A picture whose pixels are indices into the standard palette, with an optional opacity mask.
#pragma once

#include <cstdint>
#include <vector>

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // row by row from the top, one palette index a pixel
    std::vector<std::uint8_t> opaque; // one flag a pixel for icons; empty for a bitmap

    IndexedImage() = default;
    IndexedImage(int w, int h, std::uint8_t fill)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

    std::uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool isOpaque(int x, int y) const {
        return opaque.empty() || opaque[static_cast<std::size_t>(y) * width + x] != 0;
    }
};
