// .bmp files: the file and information headers, the colour table and the rows of pixels, each
// read only as far as the file's bytes reach.
#include "web/BitmapFile.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderMin = 40;
constexpr std::uint32_t kUncompressed = 0;
// Bounds the sizes worked out below: at 32 bits a pixel the largest image has 16384 * 16384 * 4
// bytes, which is 2^30.
constexpr int kMaxSide = 16384;

// Little-endian, so 28 00 00 00 in hex reads as 40. The caller must know that at + 3 lies within
// the span. The top byte is widened first because shifting it as an int could reach the sign bit.
std::uint32_t read32(std::span<const unsigned char> b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t read16(std::span<const unsigned char> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

} // namespace

AfxSurface AfxDecodeBitmapFile(const AfxBinaryResource* bitmap) {
    if (!bitmap) {
        return {};
    }
    const std::span<const unsigned char> bytes = bitmap->bytes;
    // The two headers take 54 bytes together; the fixed fields read below end at byte 49, so this
    // one test covers them.
    if (bytes.size() < kFileHeaderSize + kInfoHeaderMin || bytes[0] != 'B' || bytes[1] != 'M') {
        return {};
    }
    const std::uint32_t dataOffset = read32(bytes, 10);
    const std::uint32_t infoSize = read32(bytes, 14);
    const auto width = static_cast<std::int32_t>(read32(bytes, 18));
    const auto rawHeight = static_cast<std::int32_t>(read32(bytes, 22));
    const int bits = read16(bytes, 28);
    const std::uint32_t compression = read32(bytes, 30);
    std::uint32_t colours = read32(bytes, 46);
    const int height = std::abs(rawHeight);
    if (infoSize < kInfoHeaderMin || compression != kUncompressed || width <= 0 || height <= 0 ||
        width > kMaxSide || height > kMaxSide ||
        (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)) {
        return {};
    }
    std::vector<COLORREF> palette;
    if (bits <= 8) {
        // Zero stands for the full table, 256 entries at 8 bits; a count too large for the depth
        // is cut to the same number.
        if (colours == 0 || colours > (1u << bits)) {
            colours = 1u << bits;
        }
        // The table follows the information header, whose size varies: with 40 bytes it starts at
        // 54.
        const std::size_t tableAt = kFileHeaderSize + infoSize;
        if (tableAt + 4 * colours > bytes.size()) {
            return {};
        }
        for (std::uint32_t i = 0; i < colours; ++i) {
            const std::size_t at = tableAt + 4 * i;
            // Entries are stored as blue, green, red and a fourth byte that is ignored.
            palette.push_back(RGB(bytes[at + 2], bytes[at + 1], bytes[at]));
        }
    }
    // Rows are padded to whole groups of four bytes: 5 pixels of 24 bits are 120 bits, (120 + 31)
    // / 32 = 4 groups, so 16 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    // The offset is tested first so that the subtraction can't wrap below zero.
    if (dataOffset > bytes.size() || stride * height > bytes.size() - dataOffset) {
        return {};
    }
    AfxSurface image(width, height, RGB(0, 0, 0));
    for (int row = 0; row < height; ++row) {
        // Rows go from the bottom up unless the height is negative.
        const int y = rawHeight > 0 ? height - 1 - row : row;
        const std::size_t line = dataOffset + stride * row;
        for (int x = 0; x < width; ++x) {
            COLORREF colour = 0;
            if (bits <= 8) {
                const std::size_t bit = static_cast<std::size_t>(x) * bits;
                // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 gives a shift of 4
                // and x = 1 a shift of 0.
                const int shift = 8 - bits - static_cast<int>(bit % 8);
                const unsigned index = (bytes[line + bit / 8] >> shift) & ((1u << bits) - 1);
                // An index beyond a shortened table gives black.
                colour = index < palette.size() ? palette[index] : 0;
            } else {
                const std::size_t at = line + static_cast<std::size_t>(x) * (bits / 8);
                colour = RGB(bytes[at + 2], bytes[at + 1], bytes[at]);
            }
            image.setPixel(x, y, colour);
        }
    }
    return image;
}
