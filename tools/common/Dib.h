// Writes the parts of a 4-bit device-independent bitmap that .bmp and .ico files share.
#pragma once

#include "ByteWriter.h"
#include "IndexedImage.h"

#include <cstdint>

inline constexpr std::uint32_t kInfoHeaderSize = 40;
inline constexpr std::uint32_t kPaletteSize = 16 * 4;

// Bytes of one stored row of the given width and depth, padded to a whole 32-bit word.
constexpr std::uint32_t dibRowBytes(int width, int bitsPerPixel) {
    return static_cast<std::uint32_t>((width * bitsPerPixel + 31) / 32 * 4);
}

// A BITMAPINFOHEADER for 4 bits a pixel without compression; an icon passes twice its height.
void appendInfoHeader(Bytes& out, int width, int heightField, std::uint32_t imageSize);

void appendStandardPalette(Bytes& out);

// The pixels bottom-up, two to a byte with the left one in the high nibble.
void appendPixels4(Bytes& out, const IndexedImage& image);
