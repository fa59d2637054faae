// Decodes each icon image's colour rows and mask rows into palette indices and opacity flags.
#include "IcoImages.h"

#include "ByteReader.h"
#include "Dib.h"

#include <stdexcept>

namespace {

// Follows each directory entry to its image and decodes that image into top-down palette indices
// and opacity flags. Dimensions come from the image's own bitmap header, not from the entry. The
// stored colour table is skipped, so indices keep their stored values and are not matched against
// any palette.
IndexedImage decodeImage(std::span<const std::uint8_t> bytes, std::size_t at) {
    const int width = static_cast<int>(get32(bytes, at + 4));
    // The header counts colour and mask rows together, so a stored 64 means 32 rows of each.
    const int height = static_cast<int>(get32(bytes, at + 8)) / 2;
    if (get32(bytes, at) != kInfoHeaderSize || get16(bytes, at + 14) != 4) {
        throw std::runtime_error("only 4-bit icon images are read");
    }
    IndexedImage image(width, height, 0);
    image.opaque.assign(image.pixels.size(), 0);
    const std::size_t pixels = at + kInfoHeaderSize + kPaletteSize;
    const std::size_t mask = pixels + dibRowBytes(width, 4) * static_cast<std::size_t>(height);
    for (int y = 0; y < height; ++y) {
        // Stored rows run bottom-up: with height 32, y = 0 reads stored row 31.
        const std::size_t stored = static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t pair = bytes[pixels + stored * dibRowBytes(width, 4) + x / 2];
            image.at(x, y) = x % 2 == 0 ? pair >> 4 : pair & 0x0F;
            const std::uint8_t bits = bytes[mask + stored * dibRowBytes(width, 1) + x / 8];
            // A set mask bit means transparent, hence the comparison with 0. For x = 10 the bit is
            // number 5 of byte 1.
            image.opaque[static_cast<std::size_t>(y) * width + x] =
                ((bits >> (7 - x % 8)) & 1) == 0;
        }
    }
    return image;
}

} // namespace

std::vector<IndexedImage> decodeIco(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 6 || get16(bytes, 2) != 1) {
        throw std::runtime_error("not an icon file");
    }
    std::vector<IndexedImage> images;
    for (unsigned i = 0; i < get16(bytes, 4); ++i) {
        // The data offset is at byte 12 of a 16-byte entry, after the 6-byte directory header:
        // entry 1 has it at 6 + 16 + 12 = 34.
        images.push_back(decodeImage(bytes, get32(bytes, 6 + 16 * i + 12)));
    }
    return images;
}
