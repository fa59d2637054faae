// Rounded rectangles as row spans: each row's inset follows the corner ellipse through pixel
// centres, the outline is the shape's rim and the face is what lies inside it.
#include "qt/Raster.h"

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

} // namespace

void AfxRasterRoundRect(QImage& image, const std::optional<QRegion>& clip, const QRect& rect,
                        int ellipseWidth, int ellipseHeight, const AfxRoundRectStyle& style) {
    const int w = rect.width();
    const int h = rect.height();
    if (w <= 0 || h <= 0) {
        return;
    }
    const int ew = std::clamp(ellipseWidth, 0, w);
    const int eh = std::clamp(ellipseHeight, 0, h);
    std::vector<int> inset(static_cast<std::size_t>(h));
    for (int r = 0; r < h; ++r) {
        inset[static_cast<std::size_t>(r)] = cornerInset(std::min(r, h - 1 - r), ew, eh);
    }
    auto inside = [&](int x, int y) {
        return y >= 0 && y < h && x >= inset[static_cast<std::size_t>(y)] &&
               x < w - inset[static_cast<std::size_t>(y)];
    };
    const int rim = style.outline ? std::max(1, style.outlineWidth) : 0;
    auto onRim = [&](int x, int y) {
        for (int d = 1; d <= rim; ++d) {
            if (!inside(x - d, y) || !inside(x + d, y) || !inside(x, y - d) || !inside(x, y + d)) {
                return true;
            }
        }
        return false;
    };
    const QRect bounds = image.rect();
    for (int y = 0; y < h; ++y) {
        for (int x = inset[static_cast<std::size_t>(y)]; x < w - inset[static_cast<std::size_t>(y)];
             ++x) {
            const QPoint p(rect.left() + x, rect.top() + y);
            if (!bounds.contains(p) || (clip && !clip->contains(p))) {
                continue;
            }
            const std::optional<QColor>& colour = onRim(x, y) ? style.outline : style.face;
            if (colour) {
                image.setPixel(p, colour->rgb());
            }
        }
    }
}
