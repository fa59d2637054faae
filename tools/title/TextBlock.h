// A block of text lines to be set so that its ink fills a given box of the picture exactly.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// Inclusive pixel bounds, rows from the top and columns from the left.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// One line with the columns that its first and last ink must reach.
struct BlockLine {
    std::string text; // UTF-8, starting and ending with a visible character
    int inkLeft = 0;
    int inkRight = 0;
};

struct TextBlock {
    std::vector<BlockLine> lines;
    int linePitch = 0; // rows from one baseline to the next
    int top = 0;       // first row that the first line's ink reaches
    int bottom = 0;    // last row that the last line's ink reaches
    std::uint8_t colour = 0;
    double narrowing = 1.0; // horizontal scale of the glyphs, below 1 to leave room between them
};

// The box that the block's ink is meant to fill.
inline PixelBox boxOf(const TextBlock& block) {
    PixelBox box{block.lines.front().inkLeft, block.top, block.lines.front().inkRight,
                 block.bottom};
    for (const BlockLine& line : block.lines) {
        box.left = std::min(box.left, line.inkLeft);
        box.right = std::max(box.right, line.inkRight);
    }
    return box;
}
