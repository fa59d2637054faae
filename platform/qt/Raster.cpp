// Rounded rectangles on a QImage: the shape's row spans written straight into the scan lines.
#include "qt/Raster.h"

#include <algorithm>

namespace {

// Writes one run of a row, limited to the image and to the clip region. The surfaces are 32-bit,
// so a run is a plain fill of the scan line.
void fillSpan(QImage& image, const std::optional<QRegion>& clip, int y, AfxSpan span, QRgb rgb) {
    span.from = std::max(span.from, 0);
    span.to = std::min(span.to, image.width());
    if (span.empty() || y < 0 || y >= image.height()) {
        return;
    }
    auto write = [&](int from, int to) {
        if (image.depth() == 32) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::fill(line + from, line + to, rgb);
        } else {
            for (int x = from; x < to; ++x) {
                image.setPixel(x, y, rgb);
            }
        }
    };
    if (!clip) {
        write(span.from, span.to);
        return;
    }
    for (const QRect& r : *clip) {
        if (y < r.top() || y > r.bottom()) {
            continue;
        }
        const int from = std::max(span.from, r.left());
        const int to = std::min(span.to, r.right() + 1);
        if (from < to) {
            write(from, to);
        }
    }
}

} // namespace

void AfxRasterRoundRect(QImage& image, const std::optional<QRegion>& clip,
                        const std::vector<AfxRoundRectRow>& rows, QRgb outline, QRgb face) {
    for (const AfxRoundRectRow& row : rows) {
        fillSpan(image, clip, row.y, row.leftOutline, outline);
        fillSpan(image, clip, row.y, row.face, face);
        fillSpan(image, clip, row.y, row.rightOutline, outline);
    }
}
