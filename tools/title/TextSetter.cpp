// Sets text blocks: each glyph keeps the shape FreeType gives it at the chosen size, and only the
// size and the spacing between glyphs are adjusted to make the ink meet the box.
#include "TextSetter.h"

#include "Utf8.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace {

// Ink bounds of one glyph relative to its pen position on the baseline, rows counting down.
struct InkExtent {
    int left = INT_MAX;
    int right = INT_MIN;
    int top = INT_MAX;
    int bottom = INT_MIN;

    bool empty() const { return left > right; }
    void include(int x, int y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    void include(const InkExtent& other) {
        if (!other.empty()) {
            include(other.left, other.top);
            include(other.right, other.bottom);
        }
    }
};

InkExtent extentOf(const InkGlyph& glyph) {
    InkExtent extent;
    for (int y = 0; y < glyph.rows; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            if (glyph.at(x, y)) {
                extent.include(glyph.left + x, y - glyph.top);
            }
        }
    }
    return extent;
}

// A line rendered at the current size, each glyph with its pen offset from the line's start in
// 1/64 pixel as the font's advances place it.
struct RenderedLine {
    std::vector<InkGlyph> glyphs;
    std::vector<long> pens;
    InkExtent extent; // rows only are meaningful: the union of the glyphs' rows

    const InkGlyph& first() const { return glyphs.front(); }
    const InkGlyph& last() const { return glyphs.back(); }
};

RenderedLine renderLine(const FontFace& face, const std::string& text) {
    RenderedLine line;
    long pen = 0;
    for (char32_t codePoint : decodeUtf8(text)) {
        line.glyphs.push_back(face.render(codePoint));
        line.pens.push_back(pen);
        pen += line.glyphs.back().advance;
        line.extent.include(extentOf(line.glyphs.back()));
    }
    if (line.glyphs.empty() || extentOf(line.first()).empty() || extentOf(line.last()).empty()) {
        throw std::runtime_error("a line must start and end with a visible character: " + text);
    }
    return line;
}

std::vector<RenderedLine> renderBlock(const FontFace& face, const TextBlock& block) {
    std::vector<RenderedLine> lines;
    for (const BlockLine& line : block.lines) {
        lines.push_back(renderLine(face, line.text));
    }
    return lines;
}

int heightOf(const std::vector<RenderedLine>& lines, int pitch) {
    const int span = pitch * static_cast<int>(lines.size() - 1);
    return span + lines.back().extent.bottom - lines.front().extent.top + 1;
}

// Tries sizes upwards in steps of 1/16 pixel and keeps the first whose ink is as tall as the box.
std::vector<RenderedLine> renderToHeight(FontFace& face, const TextBlock& block) {
    const int wanted = block.bottom - block.top + 1;
    face.setHorizontalScale(block.narrowing);
    for (long size = 4 * 64; size <= 200 * 64; size += 4) {
        face.setPixelSize(size);
        std::vector<RenderedLine> lines = renderBlock(face, block);
        if (heightOf(lines, block.linePitch) == wanted) {
            return lines;
        }
    }
    throw std::runtime_error("no type size fills the rows " + std::to_string(block.top) + " to " +
                             std::to_string(block.bottom));
}

// Draws one line with its first ink at inkLeft and its last at inkRight: the difference from
// the font's own width is shared out evenly between the glyphs.
void drawLine(const RenderedLine& line, const BlockLine& target, int baseline, std::uint8_t colour,
              IndexedImage& picture, InkExtent& drawn) {
    const int start = target.inkLeft - extentOf(line.first()).left;
    const std::size_t gaps = line.glyphs.size() - 1;
    const int lastPen = target.inkRight - start - extentOf(line.last()).right;
    const double extra =
        gaps == 0 ? 0.0 : (lastPen - line.pens.back() / 64.0) / static_cast<double>(gaps);
    for (std::size_t i = 0; i < line.glyphs.size(); ++i) {
        const InkGlyph& glyph = line.glyphs[i];
        const int pen =
            start +
            static_cast<int>(std::lround(line.pens[i] / 64.0 + extra * static_cast<double>(i)));
        for (int y = 0; y < glyph.rows; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                const int px = pen + glyph.left + x;
                const int py = baseline - glyph.top + y;
                if (glyph.at(x, y) && px >= 0 && py >= 0 && px < picture.width &&
                    py < picture.height) {
                    picture.at(px, py) = colour;
                    drawn.include(px, py);
                }
            }
        }
    }
}

} // namespace

PixelBox setTextBlock(FontFace& face, const TextBlock& block, IndexedImage& picture) {
    const std::vector<RenderedLine> lines = renderToHeight(face, block);
    const int firstBaseline = block.top - lines.front().extent.top;
    InkExtent drawn;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const int baseline = firstBaseline + block.linePitch * static_cast<int>(k);
        drawLine(lines[k], block.lines[k], baseline, block.colour, picture, drawn);
    }
    return {drawn.left, drawn.top, drawn.right, drawn.bottom};
}
