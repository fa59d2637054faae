// One face of an installed font, found by family name through fontconfig and opened with FreeType.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <string>
#include <vector>

// A glyph rendered in two colours: ink flags row by row, placed relative to the pen on the
// baseline (left and top as FreeType gives them, top counting upwards).
struct InkGlyph {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    long advance = 0; // 26.6 fixed point
    std::vector<std::uint8_t> ink;

    bool at(int x, int y) const { return ink[static_cast<std::size_t>(y) * width + x] != 0; }
};

class FontFace {
public:
    explicit FontFace(const std::string& family);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Sets the size of the em square in 1/64 pixel.
    void setPixelSize(long size26_6);
    // Scales the glyphs horizontally before they are rendered; 1 keeps their own shape.
    void setHorizontalScale(double scale);
    InkGlyph render(char32_t codePoint) const;

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};
