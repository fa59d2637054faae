// Rounded rectangles as row spans: each row's inset follows the corner ellipse through pixel
// centres, the outline is the shape's rim and the face is what lies inside it.
#include "web/RoundRect.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// How far row r (from the nearer edge) of a corner ellipse a × b starts inside the rectangle.
int cornerInset(int r, int ellipseWidth, int ellipseHeight) {
    const double a = ellipseWidth / 2.0;
    const double b = ellipseHeight / 2.0;
    const double dy = (r + 0.5) - b;
    if (b <= 0 || dy >= 0) {
        return 0;
    }
    const double half = a * std::sqrt(std::max(0.0, 1.0 - (dy / b) * (dy / b)));
    return std::max(0, static_cast<int>(std::ceil(a - half - 0.5)));
}

// A half-open run of columns in one row.
struct Span {
    int from = 0;
    int to = 0;
    bool empty() const { return to <= from; }
};

} // namespace

void AfxDrawRoundRect(AfxSurface& surface, const std::optional<RECT>& clip, const RECT& rect,
                      int ellipseWidth, int ellipseHeight, const AfxRoundRectStyle& style) {
    const int w = rect.right - rect.left;
    const int h = rect.bottom - rect.top;
    if (w <= 0 || h <= 0) {
        return;
    }
    const int ew = std::clamp(ellipseWidth, 0, w);
    const int eh = std::clamp(ellipseHeight, 0, h);
    std::vector<Span> shape(static_cast<std::size_t>(h));
    for (int r = 0; r < h; ++r) {
        const int inset = cornerInset(std::min(r, h - 1 - r), ew, eh);
        shape[static_cast<std::size_t>(r)] = Span{inset, w - inset};
    }
    const int rim = style.outline ? std::max(1, style.outlineWidth) : 0;
    for (int y = 0; y < h; ++y) {
        const Span row = shape[static_cast<std::size_t>(y)];
        // A pixel belongs to the face when every pixel up to the rim's width away, across and
        // down, still lies inside the shape; the rest of the row is outline.
        Span face{row.from + rim, row.to - rim};
        for (int d = 1; d <= rim && !face.empty(); ++d) {
            if (y - d < 0 || y + d >= h) {
                face = Span{};
                break;
            }
            for (const Span& other :
                 {shape[static_cast<std::size_t>(y - d)], shape[static_cast<std::size_t>(y + d)]}) {
                face.from = std::max(face.from, other.from);
                face.to = std::min(face.to, other.to);
            }
        }
        const int top = rect.top + y;
        auto paint = [&](Span span, const std::optional<COLORREF>& colour) {
            if (colour && !span.empty()) {
                surface.fill(RECT{rect.left + span.from, top, rect.left + span.to, top + 1},
                             *colour, clip);
            }
        };
        if (face.empty()) {
            paint(row, style.outline);
            continue;
        }
        paint(Span{row.from, face.from}, style.outline);
        paint(face, style.face);
        paint(Span{face.to, row.to}, style.outline);
    }
}
