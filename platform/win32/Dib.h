// A device-independent bitmap of 32-bit pixels, top row first: what a view keeps on screen and a
// memory context draws on, which GDI draws text into and shows on a window.
#pragma once

#include <cstdint>
#include <span>

// A half-open rectangle of pixels.
struct AfxDibBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class AfxDib {
public:
    AfxDib() = default;
    // Every pixel of the colour, given as 0x00BBGGRR.
    AfxDib(int width, int height, std::uint32_t colour);
    ~AfxDib();
    AfxDib(const AfxDib& other);
    AfxDib& operator=(const AfxDib& other);
    AfxDib(AfxDib&& other) noexcept;
    AfxDib& operator=(AfxDib&& other) noexcept;

    // The pixels of a .bmp file as GDI reads it; empty when the bytes are not one.
    static AfxDib fromBitmapFile(std::span<const unsigned char> bytes);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_bits == nullptr; }
    AfxDibBox bounds() const { return AfxDibBox{0, 0, m_width, m_height}; }
    // A row of pixels, each 0x00RRGGBB; GDI's drawing has finished when it is read.
    std::uint32_t* row(int y) { return m_bits + static_cast<std::ptrdiff_t>(y) * m_width; }
    const std::uint32_t* row(int y) const {
        return m_bits + static_cast<std::ptrdiff_t>(y) * m_width;
    }
    // The bitmap's handle (an HBITMAP), for GDI.
    void* handle() const { return m_bitmap; }

private:
    void* m_bitmap = nullptr;
    std::uint32_t* m_bits = nullptr;
    int m_width = 0;
    int m_height = 0;
};

// A pixel from a colour 0x00BBGGRR and back: the two differ in the order of red and blue.
constexpr std::uint32_t AfxDibPixel(std::uint32_t colour) {
    return ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}
constexpr std::uint32_t AfxDibColour(std::uint32_t pixel) {
    return AfxDibPixel(pixel);
}
