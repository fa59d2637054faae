// Writes the icon directory and, for each image, a bitmap of twice its height: the colour rows
// followed by the mask rows (1 where transparent).
#include "IcoFile.h"

#include "Dib.h"

namespace {

// Builds an icon file in two passes over the same images, first the directory entries and then the
// image data. An entry needs the size and offset of data that is not yet written, so both are
// computed from width and height beforehand. These sums must match what the append functions emit,
// or the offsets point to the wrong bytes.
constexpr std::uint32_t kDirectorySize = 6;
constexpr std::uint32_t kEntrySize = 16;

std::uint32_t maskBytes(const IndexedImage& image) {
    return dibRowBytes(image.width, 1) * static_cast<std::uint32_t>(image.height);
}

std::uint32_t pixelBytes(const IndexedImage& image) {
    return dibRowBytes(image.width, 4) * static_cast<std::uint32_t>(image.height);
}

std::uint32_t imageBytes(const IndexedImage& image) {
    // A 32 × 32 image takes 40 + 64 + 512 + 128 = 744 bytes.
    return kInfoHeaderSize + kPaletteSize + pixelBytes(image) + maskBytes(image);
}

void appendMask(Bytes& out, const IndexedImage& image) {
    const std::uint32_t rowBytes = dibRowBytes(image.width, 1);
    for (int y = image.height - 1; y >= 0; --y) {
        Bytes row(rowBytes, 0);
        for (int x = 0; x < image.width; ++x) {
            if (!image.isOpaque(x, y)) {
                // The leftmost pixel has the highest bit: x = 10 sets 0x20 in byte 1.
                row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

} // namespace

Bytes encodeIco(const std::vector<IndexedImage>& images) {
    Bytes out;
    put16(out, 0); // reserved
    put16(out, 1); // an icon, not a cursor
    put16(out, static_cast<unsigned>(images.size()));

    std::uint32_t offset = kDirectorySize + kEntrySize * static_cast<std::uint32_t>(images.size());
    for (const IndexedImage& image : images) {
        // Only the low byte is kept, so a width of 256 is stored as 0, which the format reads as
        // 256.
        put8(out, static_cast<unsigned>(image.width));
        put8(out, static_cast<unsigned>(image.height));
        put8(out, 16); // colours
        put8(out, 0);  // reserved
        put16(out, 1); // planes
        put16(out, 4); // bits a pixel
        put32(out, imageBytes(image));
        put32(out, offset);
        offset += imageBytes(image);
    }

    for (const IndexedImage& image : images) {
        appendInfoHeader(out, image.width, image.height * 2, pixelBytes(image) + maskBytes(image));
        appendStandardPalette(out);
        appendPixels4(out, image);
        appendMask(out, image);
    }
    return out;
}
