// Checks the title picture, bitmap 130: its file and info headers, its palette, and that its
// three colours fill exactly the boxes of the title screen's layout.
#include "ByteReader.h"
#include "Dib4Pixels.h"
#include "ResourceLookup.h"
#include "StandardPalette.h"

#include <algorithm>
#include <climits>

namespace {

// These are the picture's size in pixels, which the header test also expects at offsets 18 and 22.
constexpr int kWidth = 320;
constexpr int kHeight = 420;
constexpr int kBackground = 2;
constexpr int kYellow = 11;
constexpr int kWhite = 15;

std::span<const unsigned char> titleBytes() {
    return resourceById(ZenkaroResources().bitmaps, IDB_TITLE).bytes;
}

Dib4Pixels titlePixels() {
    // The start of the pixel data is read from the file header at offset 10, but the size comes
    // from the constants, so both must agree with the stored headers for the indices to be right.
    return {titleBytes(), get32(titleBytes(), 10), kWidth, kHeight};
}

// Inclusive bounds, as the layout gives them.
struct Box {
    // A default box is inverted, so it contains no point, and the first pixel merged through min
    // and max sets all four edges.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    friend bool operator==(const Box&, const Box&) = default;
};

// GoogleTest prints boxes through this operator when a comparison of two fails.
std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "columns " << box.left << "-" << box.right << ", rows " << box.top << "-"
               << box.bottom;
}

// The bounds of the pixels inside the area that are not background.
Box inkWithin(const Box& area) {
    const Dib4Pixels pixels = titlePixels();
    Box ink;
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) {
            if (pixels.index(x, y) != kBackground) {
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                       std::max(ink.bottom, y)};
            }
        }
    }
    // With no ink found this is still the inverted default, whose left exceeds its right.
    return ink;
}

struct TextBox {
    const char* content;
    Box box;
    int colour;
};

// The boxes' rows do not overlap, so a pixel lies in at most one box and the order of entries does
// not matter.
constexpr TextBox kLayout[] = {
    {"program's name", {31, 47, 279, 105}, kYellow},
    {"introduction", {24, 138, 294, 280}, kWhite},
    {"hands line", {34, 314, 277, 324}, kWhite},
    {"invitation", {46, 338, 265, 348}, kWhite},
};

} // namespace

TEST(TitlePicture, HeadersDescribeA4BitBottomUpBitmap) {
    const auto bytes = titleBytes();
    // Stops the test before the header and palette reads if the data is too short to hold them.
    ASSERT_GE(bytes.size(), 118u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(get32(bytes, 2), bytes.size());
    EXPECT_EQ(get32(bytes, 10), 14u + 40u + 64u);

    struct Field {
        std::size_t offset;
        int bytes;
        std::uint32_t value;
        const char* name;
    };
    // A positive height means rows are stored bottom-up. A row takes 320 / 2 = 160 bytes, already
    // a multiple of four, so the image is 160 * 420 = 67200 bytes.
    const Field fields[] = {
        {14, 4, 40, "header size"},   {18, 4, 320, "width"},      {22, 4, 420, "height"},
        {26, 2, 1, "planes"},         {28, 2, 4, "bits a pixel"}, {30, 4, 0, "compression"},
        {34, 4, 67200, "image size"}, {46, 4, 0, "colours used"}, {50, 4, 0, "important colours"},
    };
    for (const Field& field : fields) {
        // Planes and bits a pixel are neighbouring 16-bit fields; a 32-bit read at 26 would give 1
        // + 4 * 65536.
        const std::uint32_t stored =
            field.bytes == 2 ? get16(bytes, field.offset) : get32(bytes, field.offset);
        EXPECT_EQ(stored, field.value) << field.name;
    }
    EXPECT_EQ(bytes.size(), 118u + 67200u);
    expectStandardPalette(bytes, 54);
}

TEST(TitlePicture, EachTextFillsItsBoxInItsColourOnDarkGreen) {
    const Dib4Pixels pixels = titlePixels();
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int index = pixels.index(x, y);
            const auto inside =
                std::find_if(std::begin(kLayout), std::end(kLayout),
                             [&](const TextBox& text) { return text.box.contains(x, y); });
            if (inside == std::end(kLayout)) {
                ASSERT_EQ(index, kBackground) << "outside every box at " << x << ", " << y;
            } else {
                ASSERT_TRUE(index == kBackground || index == inside->colour)
                    << inside->content << " has index " << index << " at " << x << ", " << y;
            }
        }
    }
    // The scan above would accept an empty box; this requires ink to reach all four edges of each.
    for (const TextBox& text : kLayout) {
        EXPECT_EQ(inkWithin(text.box), text.box) << text.content;
    }
}

TEST(TitlePicture, IntroductionHasNineLinesIndentedFirstAndShortLast) {
    constexpr int firstRow = 138;
    constexpr int pitch = 16;
    for (int line = 0; line < 9; ++line) {
        const int top = firstRow + pitch * line;
        // The last band starts at 138 + 16 * 8 = 266 and would end at 281, so it is cut to the
        // box's last row, 280.
        const Box band{24, top, 294, std::min(top + pitch - 1, 280)};
        const Box ink = inkWithin(band);
        EXPECT_LE(ink.left, ink.right) << "line " << line + 1 << " is empty";
        if (line == 0) {
            EXPECT_EQ(ink.left, 57) << "the first line is indented by two characters";
        }
        if (line == 8) {
            EXPECT_EQ(ink.right, 250) << "the last line is short";
        }
    }
}
