// DIB sections: made, filled, copied, and read from .bmp files by GDI.
#include "win32/Dib.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// Makes, fills, copies and decodes 32-bit pixel images that GDI can draw on and ordinary code can
// reach through m_bits. Handle, pixel pointer and size are set together or stay at their empty
// defaults, and each object deletes the bitmap it holds. Copies are built by the filling
// constructor and then overwritten, while moves only pass the handle on. fromBitmapFile has
// wholeBitmapFile check the offsets first, then lets GDI convert the rows into a fresh DIB.
constexpr int kMaxSide = 16384;

BITMAPINFO topDownInfo(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height stores the top row first, which row() relies on.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// Whether the bytes hold a whole uncompressed .bmp file: its headers, its colour table and every
// row of its pixels.
bool wholeBitmapFile(std::span<const unsigned char> bytes) {
    if (bytes.size() < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) || bytes[0] != 'B' ||
        bytes[1] != 'M') {
        return false;
    }
    BITMAPFILEHEADER file;
    BITMAPINFOHEADER info;
    std::memcpy(&file, bytes.data(), sizeof file);
    std::memcpy(&info, bytes.data() + sizeof file, sizeof info);
    const int bits = info.biBitCount;
    const int height = std::abs(info.biHeight);
    if (info.biSize < sizeof(BITMAPINFOHEADER) || info.biCompression != BI_RGB ||
        info.biWidth <= 0 || info.biWidth > kMaxSide || height == 0 || height > kMaxSide ||
        (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)) {
        return false;
    }
    // A count of 0 means a full table: 8 bits give 256 entries of 4 bytes.
    std::size_t colours = bits <= 8 ? (info.biClrUsed ? info.biClrUsed : 1u << bits) : 0;
    const std::size_t tableEnd = sizeof file + info.biSize + 4 * colours;
    // Rows in the file are padded to 4 bytes: 3 pixels of 24 bits are 72 bits, so (72 + 31) / 32 =
    // 3 words, 12 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(info.biWidth) * bits + 31) / 32) * 4;
    // The offset is compared with the size before the subtraction, which is unsigned and would
    // wrap around.
    return tableEnd <= file.bfOffBits && file.bfOffBits <= bytes.size() &&
           stride * height <= bytes.size() - file.bfOffBits;
}

} // namespace

AfxDib::AfxDib(int width, int height, std::uint32_t colour) {
    if (width <= 0 || height <= 0) {
        return;
    }
    const BITMAPINFO info = topDownInfo(width, height);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits) {
        return;
    }
    m_bitmap = bitmap;
    m_bits = static_cast<std::uint32_t*>(bits);
    m_width = width;
    m_height = height;
    const std::uint32_t pixel = AfxDibPixel(colour);
    for (std::size_t i = 0, n = static_cast<std::size_t>(width) * height; i < n; ++i) {
        m_bits[i] = pixel;
    }
}

AfxDib::~AfxDib() {
    if (m_bitmap) {
        DeleteObject(static_cast<HBITMAP>(m_bitmap));
    }
}

// An empty source has width 0, so the delegated constructor leaves the copy empty too.
AfxDib::AfxDib(const AfxDib& other) : AfxDib(other.m_width, other.m_height, 0) {
    if (m_bits && other.m_bits) {
        // GDI batches its calls; drawing still pending on the source must land before its pixels
        // are read.
        GdiFlush();
        std::memcpy(m_bits, other.m_bits, static_cast<std::size_t>(m_width) * m_height * 4);
    }
}

AfxDib& AfxDib::operator=(const AfxDib& other) {
    if (this != &other) {
        // The swap in the move assignment leaves the old bitmap in copy, which deletes it at the
        // end of this block.
        AfxDib copy(other);
        *this = std::move(copy);
    }
    return *this;
}

AfxDib::AfxDib(AfxDib&& other) noexcept
    : m_bitmap(std::exchange(other.m_bitmap, nullptr)),
      m_bits(std::exchange(other.m_bits, nullptr)), m_width(std::exchange(other.m_width, 0)),
      m_height(std::exchange(other.m_height, 0)) {}

AfxDib& AfxDib::operator=(AfxDib&& other) noexcept {
    std::swap(m_bitmap, other.m_bitmap);
    std::swap(m_bits, other.m_bits);
    std::swap(m_width, other.m_width);
    std::swap(m_height, other.m_height);
    return *this;
}

AfxDib AfxDib::fromBitmapFile(std::span<const unsigned char> bytes) {
    if (!wholeBitmapFile(bytes)) {
        return {};
    }
    BITMAPFILEHEADER file;
    std::memcpy(&file, bytes.data(), sizeof file);
    // The header is read through a copy of the info block, which need not be aligned in the file.
    const std::size_t infoSize = file.bfOffBits - sizeof file;
    // Everything between the file header and the pixels is taken, so the colour table follows the
    // header as GDI expects.
    std::vector<unsigned char> info(bytes.begin() + sizeof file, bytes.begin() + file.bfOffBits);
    const auto* header = reinterpret_cast<const BITMAPINFO*>(info.data());
    AfxDib dib(header->bmiHeader.biWidth, std::abs(header->bmiHeader.biHeight), 0);
    if (dib.empty() || infoSize < sizeof(BITMAPINFOHEADER)) {
        return {};
    }
    HDC dc = CreateCompatibleDC(nullptr);
    const int rows =
        SetDIBits(dc, static_cast<HBITMAP>(dib.m_bitmap), 0, static_cast<UINT>(dib.m_height),
                  bytes.data() + file.bfOffBits, header, DIB_RGB_COLORS);
    DeleteDC(dc);
    GdiFlush();
    // SetDIBits returns the number of rows it set; a partly converted picture is dropped for an
    // empty one.
    return rows == dib.m_height ? std::move(dib) : AfxDib();
}
