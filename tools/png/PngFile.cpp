// Writes a PNG with the signature, a header chunk, one zlib-compressed data chunk and the end
// chunk; transparent icon pixels get alpha 0.
#include "PngFile.h"

#include "Palette.h"

#include <zlib.h>

#include <stdexcept>
#include <string_view>

namespace {

// Builds the PNG in memory: palette indices become enlarged RGBA rows, the rows become one zlib
// stream, and each part is wrapped as a chunk with its length and checksum. PNG stores integers
// with the high byte first, so the little-endian put32 cannot be used for them.
void putBig32(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        put8(out, (value >> shift) & 0xFF);
    }
}

void appendChunk(Bytes& out, std::string_view type, const Bytes& data) {
    putBig32(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so its start is noted after
    // the length is written.
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeStart, static_cast<uInt>(out.size() - typeStart));
    putBig32(out, static_cast<std::uint32_t>(crc));
}

// Rows of RGBA pixels, each led by filter type 0 (none).
Bytes scanlines(const IndexedImage& image, int factor) {
    Bytes rows;
    for (int y = 0; y < image.height * factor; ++y) {
        put8(rows, 0);
        for (int x = 0; x < image.width * factor; ++x) {
            // Integer division repeats source pixels: with factor 3, output columns 3 to 5 all
            // read source column 1.
            const PaletteColour& colour = kStandardPalette[image.at(x / factor, y / factor)];
            put8(rows, colour.red);
            put8(rows, colour.green);
            put8(rows, colour.blue);
            put8(rows, image.isOpaque(x / factor, y / factor) ? 255 : 0);
        }
    }
    return rows;
}

Bytes compressed(const Bytes& raw) {
    // Starts as the worst-case capacity; compress2 overwrites it with the real length, and the
    // buffer is then cut to that.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes out(size);
    if (compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("zlib could not compress the image");
    }
    out.resize(size);
    return out;
}

} // namespace

Bytes encodePng(const IndexedImage& image, int factor) {
    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Two 4-byte sizes and five single bytes make the 13 bytes that IHDR must have.
    Bytes header;
    putBig32(header, static_cast<std::uint32_t>(image.width * factor));
    putBig32(header, static_cast<std::uint32_t>(image.height * factor));
    put8(header, 8); // bits a channel
    put8(header, 6); // RGBA
    put8(header, 0); // deflate
    put8(header, 0); // adaptive filtering
    put8(header, 0); // no interlace
    appendChunk(out, "IHDR", header);
    appendChunk(out, "IDAT", compressed(scanlines(image, factor)));
    // The end chunk has no data, but its checksum still covers the four type letters.
    appendChunk(out, "IEND", {});
    return out;
}
