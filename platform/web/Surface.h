// A window's client pixels in memory, as the page's canvas takes them: 8-bit red, green, blue and
// alpha, row by row, with rectangles of the pixels drawn since they were last shown.
#pragma once

#include "AfxTypes.h"
#include "room/Region.h"

#include <cstdint>
#include <optional>
#include <vector>

class AfxSurface {
public:
    AfxSurface() = default;
    AfxSurface(int width, int height, COLORREF fill);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_width == 0 || m_height == 0; }
    RECT bounds() const { return RECT{0, 0, m_width, m_height}; }
    const std::uint32_t* data() const { return m_pixels.data(); }

    COLORREF pixel(int x, int y) const;
    void setPixel(int x, int y, COLORREF colour);
    // Fills the half-open rectangle, cut to the surface and to clip when given.
    void fill(RECT rect, COLORREF colour, const std::optional<RECT>& clip);
    // Copies width × height pixels of source from (sx, sy) to (x, y), cut to both surfaces.
    void copy(int x, int y, int width, int height, const AfxSurface& source, int sx, int sy,
              const std::optional<RECT>& clip);
    // Keeps the pixels that the new size still holds; new pixels take the fill colour.
    void resize(int width, int height, COLORREF fill);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
};

// The pixel value that a COLORREF is stored as, opaque.
constexpr std::uint32_t AfxPixelOf(COLORREF colour) {
    return 0xFF000000u | (colour & 0x00FFFFFFu);
}
