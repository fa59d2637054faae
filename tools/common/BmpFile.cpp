// Encodes a .bmp file: the 14-byte file header, then a bottom-up 4-bit bitmap.
#include "BmpFile.h"

#include "Dib.h"

Bytes encodeBmp4(const IndexedImage& image) {
    constexpr std::uint32_t fileHeaderSize = 14;
    const std::uint32_t pixelOffset = fileHeaderSize + kInfoHeaderSize + kPaletteSize;
    const std::uint32_t imageSize =
        dibRowBytes(image.width, 4) * static_cast<std::uint32_t>(image.height);

    Bytes out;
    put8(out, 'B');
    put8(out, 'M');
    put32(out, pixelOffset + imageSize);
    put32(out, 0); // two reserved words
    put32(out, pixelOffset);
    appendInfoHeader(out, image.width, image.height, imageSize);
    appendStandardPalette(out);
    appendPixels4(out, image);
    return out;
}
