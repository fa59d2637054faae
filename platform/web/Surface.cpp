// Client pixels in memory: filling, copying and resizing, always cut to the surface and the clip.
#include "web/Surface.h"

#include <algorithm>

// The clamped members, not the raw arguments, size the buffer, so a negative width or height gives
// no pixels. This relies on m_width and m_height being declared before m_pixels.
AfxSurface::AfxSurface(int width, int height, COLORREF fill)
    : m_width(std::max(0, width)), m_height(std::max(0, height)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height),
               AfxPixelOf(fill)) {}

COLORREF AfxSurface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return static_cast<COLORREF>(-1);
    }
    // The mask drops the stored alpha; without it opaque white would read as 0xFFFFFFFF, the same
    // value as the answer for a point outside.
    return m_pixels[static_cast<std::size_t>(y) * m_width + x] & 0x00FFFFFFu;
}

void AfxSurface::setPixel(int x, int y, COLORREF colour) {
    if (x >= 0 && y >= 0 && x < m_width && y < m_height) {
        m_pixels[static_cast<std::size_t>(y) * m_width + x] = AfxPixelOf(colour);
    }
}

void AfxSurface::fill(RECT rect, COLORREF colour, const std::optional<RECT>& clip) {
    // The loop below writes without bounds checks, so the cut to the surface must come first.
    rect = AfxIntersectRects(rect, bounds());
    if (clip) {
        rect = AfxIntersectRects(rect, *clip);
    }
    for (int y = rect.top; y < rect.bottom; ++y) {
        auto* row = m_pixels.data() + static_cast<std::size_t>(y) * m_width;
        std::fill(row + rect.left, row + rect.right, AfxPixelOf(colour));
    }
}

void AfxSurface::copy(int x, int y, int width, int height, const AfxSurface& source, int sx, int sy,
                      const std::optional<RECT>& clip) {
    RECT to = AfxIntersectRects(RECT{x, y, x + width, y + height}, bounds());
    if (clip) {
        to = AfxIntersectRects(to, *clip);
    }
    // Only where the source has pixels.
    to = AfxIntersectRects(to,
                           RECT{x - sx, y - sy, x - sx + source.m_width, y - sy + source.m_height});
    for (int row = to.top; row < to.bottom; ++row) {
        const auto* from =
            source.m_pixels.data() + static_cast<std::size_t>(row - y + sy) * source.m_width;
        auto* into = m_pixels.data() + static_cast<std::size_t>(row) * m_width;
        std::copy(from + (to.left - x + sx), from + (to.right - x + sx), into + to.left);
    }
}

void AfxSurface::resize(int width, int height, COLORREF fill) {
    AfxSurface larger(width, height, fill);
    larger.copy(0, 0, m_width, m_height, *this, 0, 0, std::nullopt);
    *this = std::move(larger);
}
