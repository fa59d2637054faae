// The seam's device grid on Qt's types: each converted to the seam's and back.
#include "qt/DeviceGrid.h"

namespace {

// QRect::right() is the last column inside, while a RECT ends one past it, so the far edges come
// from width and height: left 2 and width 3 give right 5, not 4.
RECT rectOf(const QRect& r) {
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

QRect qRectOf(const RECT& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

} // namespace

QRect AfxOnGrid(const AfxDeviceGrid& grid, const QRect& view) {
    return qRectOf(grid.map(rectOf(view)));
}

QRegion AfxOnGrid(const AfxDeviceGrid& grid, const QRegion& view) {
    // Here view pixels are the surface's own pixels, so the region needs no trip through
    // AfxRegion.
    if (grid.isViewPixels()) {
        return view;
    }
    AfxRegion region;
    for (const QRect& r : view) {
        region.unite(rectOf(r));
    }
    const AfxRegion onGrid = grid.map(region);
    QRegion device;
    for (const RECT& r : onGrid.rects()) {
        device += qRectOf(r);
    }
    return device;
}

QSize AfxOnGrid(const AfxDeviceGrid& grid, const QSize& view) {
    return QSize(grid.edge(view.width()), grid.edge(view.height()));
}
