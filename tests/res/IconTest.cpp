// Checks icon group 128: a .ico with a 32 × 32 and a 16 × 16 image in 4-bit colour, each with a
// mask that shows the train's front and leaves everything around it transparent.
#include "ByteReader.h"
#include "Dib4Pixels.h"
#include "ResourceLookup.h"
#include "StandardPalette.h"

#include <set>

namespace {

// The span only views the bytes of the resource entry and copies nothing. When the group is
// missing, the lookup itself records the test failure and hands back a value-initialised entry.
std::span<const unsigned char> iconBytes() {
    return resourceById(ZenkaroResources().icons, IDR_MAINFRAME).bytes;
}

// The side of a square image in pixels, and the length of its whole stored block: header, palette,
// colour rows and mask rows.
struct IconImage {
    int size;
    std::uint32_t bytes;
};

// In directory order. For 32 × 32 the length is 40 for the header + 64 for the palette + 32 rows
// of 16 bytes + 32 mask rows of 4 = 744; for 16 × 16 it is 40 + 64 + 16 × 8 + 16 × 4 = 296, as
// mask rows are padded to 4 bytes.
constexpr IconImage kImages[] = {{32, 744}, {16, 296}};

// Both drawings use black, purple, teal, silver, grey, red, magenta and white, by palette index.
const std::set<int> kFigureColours{0, 5, 6, 7, 8, 9, 13, 15};

} // namespace

TEST(Icon, DirectoryListsBothImagesInOrder) {
    const auto bytes = iconBytes();
    // The 6-byte header and two 16-byte entries must be there before the fixed offsets below are
    // read.
    ASSERT_GE(bytes.size(), 38u);
    EXPECT_EQ(get16(bytes, 0), 0u);
    EXPECT_EQ(get16(bytes, 2), 1u) << "an icon, not a cursor";
    ASSERT_EQ(get16(bytes, 4), 2u);

    // The images follow the directory without gaps: the first at 38, the second at 38 + 744 = 782,
    // and the data ends at 782 + 296 = 1078.
    std::uint32_t expectedOffset = 6 + 2 * 16;
    for (std::size_t i = 0; i < std::size(kImages); ++i) {
        const std::size_t entry = 6 + 16 * i;
        const IconImage& image = kImages[i];
        EXPECT_EQ(bytes[entry], image.size) << "width of image " << i + 1;
        EXPECT_EQ(bytes[entry + 1], image.size) << "height of image " << i + 1;
        EXPECT_EQ(bytes[entry + 2], 16) << "colours of image " << i + 1;
        EXPECT_EQ(bytes[entry + 3], 0);
        EXPECT_EQ(get16(bytes, entry + 4), 1u) << "planes of image " << i + 1;
        EXPECT_EQ(get16(bytes, entry + 6), 4u) << "bits a pixel of image " << i + 1;
        EXPECT_EQ(get32(bytes, entry + 8), image.bytes) << "size of image " << i + 1;
        EXPECT_EQ(get32(bytes, entry + 12), expectedOffset) << "offset of image " << i + 1;
        expectedOffset += image.bytes;
    }
    EXPECT_EQ(bytes.size(), expectedOffset);
}

TEST(Icon, ImagesAre4BitBitmapsWithATransparentSurround) {
    const auto bytes = iconBytes();
    for (std::size_t i = 0; i < std::size(kImages); ++i) {
        const IconImage& image = kImages[i];
        const std::size_t at = get32(bytes, 6 + 16 * i + 12);
        ASSERT_LE(at + image.bytes, bytes.size());
        SCOPED_TRACE("image " + std::to_string(i + 1));
        EXPECT_EQ(get32(bytes, at), 40u);
        EXPECT_EQ(get32(bytes, at + 4), static_cast<std::uint32_t>(image.size));
        // The stored height counts the colour rows and the mask rows together, so the 32 × 32
        // image says 64.
        EXPECT_EQ(get32(bytes, at + 8), static_cast<std::uint32_t>(2 * image.size))
            << "colour and mask";
        EXPECT_EQ(get16(bytes, at + 12), 1u);
        EXPECT_EQ(get16(bytes, at + 14), 4u);
        EXPECT_EQ(get32(bytes, at + 16), 0u) << "no compression";
        expectStandardPalette(bytes, at + 40);

        // The colour rows start behind the 40-byte header and the 16 palette entries of 4 bytes.
        const Dib4Pixels pixels{bytes, at + 40 + 64, image.size, image.size};
        std::set<int> drawn;
        for (int y = 0; y < image.size; ++y) {
            for (int x = 0; x < image.size; ++x) {
                const bool edge = x == 0 || y == 0 || x == image.size - 1 || y == image.size - 1;
                if (edge) {
                    EXPECT_FALSE(pixels.opaque(x, y)) << "edge pixel " << x << ", " << y;
                }
                if (pixels.opaque(x, y)) {
                    drawn.insert(pixels.index(x, y));
                } else {
                    // Drawing combines the colour with the background by XOR where the mask is
                    // set, so any index but black would tint what lies behind the icon.
                    EXPECT_EQ(pixels.index(x, y), 0)
                        << "a transparent pixel must be black under the mask";
                }
            }
        }
        EXPECT_TRUE(pixels.opaque(image.size / 2, image.size / 2))
            << "the figure covers the centre";
        // Equality works both ways: a stray colour fails, and so does a listed one that no opaque
        // pixel uses.
        EXPECT_EQ(drawn, kFigureColours);
    }
}
