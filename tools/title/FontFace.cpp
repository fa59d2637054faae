// Finds a font file with fontconfig and renders its glyphs with FreeType's monochrome rasteriser,
// so that every pixel is either ink or background and nothing is antialiased.
#include "FontFace.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <stdexcept>

namespace {

// Turns a family name into an open FreeType face and delivers its glyphs as ink flags. The
// constructor gets the file and face index from fontconfig and opens them. Size and horizontal
// scale are state held by the face, so a change to either affects later renders until it is set
// again.
struct FontFile {
    std::string path;
    int index = 0;
};

// Asks fontconfig for the family and refuses a substitute, because the picture's look depends
// on this one face.
FontFile locate(const std::string& family) {
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str())), &FcPatternDestroy);
    // FcFontMatch expects a pattern that has been through both substitutions, the configuration's
    // rules first and the defaults second.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(
        FcFontMatch(nullptr, pattern.get(), &result), &FcPatternDestroy);
    // Both strings will point into storage owned by match, so the path is copied into the result
    // before match is destroyed.
    FcChar8* matchedFamily = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    // Fontconfig returns its nearest font when the family is missing, so a match alone proves
    // nothing. The first listed family name must equal the request exactly, including case.
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &matchedFamily) != FcResultMatch ||
        family != reinterpret_cast<const char*>(matchedFamily) ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        throw std::runtime_error("font family not installed: " + family);
    }
    // If the pattern has no index, the 0 set above stays, which is the first face in the file.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return {reinterpret_cast<const char*>(file), index};
}

} // namespace

FontFace::FontFace(const std::string& family) {
    const FontFile file = locate(family);
    if (FT_Init_FreeType(&library_) != 0 ||
        FT_New_Face(library_, file.path.c_str(), file.index, &face_) != 0) {
        throw std::runtime_error("cannot open " + file.path);
    }
}

FontFace::~FontFace() {
    // The face goes first, because closing the library also destroys the faces it still holds and
    // would leave this handle dangling.
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

void FontFace::setPixelSize(long size26_6) {
    // At 72 dots an inch a point equals a pixel, so 1/64 points are 1/64 pixels: 1024 gives 16
    // pixels. The width of 0 means the same as the height.
    if (FT_Set_Char_Size(face_, 0, size26_6, 72, 72) != 0) {
        throw std::runtime_error("cannot set the font size");
    }
}

void FontFace::setHorizontalScale(double scale) {
    // FreeType's matrix is 16.16 fixed point: a scale of 0.5 becomes 0x8000, while the vertical
    // factor stays at 1.
    FT_Matrix matrix{static_cast<FT_Fixed>(scale * 0x10000), 0, 0, 0x10000};
    FT_Set_Transform(face_, &matrix, nullptr);
}

InkGlyph FontFace::render(char32_t codePoint) const {
    const FT_UInt glyphIndex = FT_Get_Char_Index(face_, codePoint);
    // Index 0 stands for a character the font lacks, and refusing it keeps placeholder boxes out
    // of the picture. Embedded bitmaps are turned off because the horizontal scale acts on
    // outlines only.
    if (glyphIndex == 0 ||
        FT_Load_Glyph(face_, glyphIndex, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO) != 0 ||
        FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_MONO) != 0) {
        throw std::runtime_error("cannot render character " + std::to_string(codePoint));
    }
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // The flags are copied out because the face has a single glyph slot, which the next load
    // overwrites.
    InkGlyph glyph;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.rows = static_cast<int>(bitmap.rows);
    glyph.advance = slot->advance.x;
    glyph.ink.resize(static_cast<std::size_t>(glyph.width) * glyph.rows);
    for (int y = 0; y < glyph.rows; ++y) {
        // Rows are pitch bytes apart, which can be more than the width needs. Within a byte the
        // leftmost pixel is the highest bit.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < glyph.width; ++x) {
            glyph.ink[static_cast<std::size_t>(y) * glyph.width + x] =
                (row[x / 8] >> (7 - x % 8)) & 1;
        }
    }
    return glyph;
}
