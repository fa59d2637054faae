// Writes the info header, colour table and 4-bit pixel rows of a device-independent bitmap.
#include "Dib.h"

#include "Palette.h"

void appendInfoHeader(Bytes& out, int width, int heightField, std::uint32_t imageSize) {
    put32(out, kInfoHeaderSize);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(heightField));
    put16(out, 1); // planes
    put16(out, 4); // bits a pixel
    put32(out, 0); // BI_RGB
    put32(out, imageSize);
    put32(out, 0); // horizontal resolution, left to the reader
    put32(out, 0); // vertical resolution
    put32(out, 0); // colours used: the whole table
    put32(out, 0); // important colours: all of them
}

void appendStandardPalette(Bytes& out) {
    for (const PaletteColour& colour : kStandardPalette) {
        put8(out, colour.blue);
        put8(out, colour.green);
        put8(out, colour.red);
        put8(out, 0);
    }
}

void appendPixels4(Bytes& out, const IndexedImage& image) {
    const std::uint32_t rowBytes = dibRowBytes(image.width, 4);
    for (int y = image.height - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        for (int x = 0; x < image.width; x += 2) {
            const unsigned right = x + 1 < image.width ? image.at(x + 1, y) : 0;
            put8(out, (image.at(x, y) << 4) | right);
        }
        out.resize(rowStart + rowBytes, 0);
    }
}
