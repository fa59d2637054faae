// View pixels on device pixels: whole blocks at every scale, edges rounded to the device.
#include "qt/DeviceGrid.h"

#include <algorithm>
#include <cmath>

AfxDeviceGrid AfxDeviceGrid::forRatio(double ratio) {
    // Below 1 a view pixel could cover no device pixel at all and could not be read back.
    if (!(ratio > 1) || !std::isfinite(ratio) || ratio == std::round(ratio)) {
        return AfxDeviceGrid();
    }
    return AfxDeviceGrid(ratio);
}

int AfxDeviceGrid::edge(int v) const {
    return static_cast<int>(std::floor(v * m_scale + 0.5));
}

QRect AfxDeviceGrid::map(const QRect& view) const {
    const int left = edge(view.left());
    const int top = edge(view.top());
    return QRect(left, top, edge(view.left() + view.width()) - left,
                 edge(view.top() + view.height()) - top);
}

QRegion AfxDeviceGrid::map(const QRegion& view) const {
    if (isViewPixels()) {
        return view;
    }
    // Edges round the same way wherever they are, so the blocks of neighbouring rectangles meet
    // with neither gap nor overlap.
    QRegion device;
    for (const QRect& r : view) {
        device += map(r);
    }
    return device;
}

QSize AfxDeviceGrid::map(const QSize& view) const {
    return QSize(edge(view.width()), edge(view.height()));
}

int AfxDeviceGrid::length(int view) const {
    if (view <= 0) {
        return view;
    }
    return std::max(1, static_cast<int>(std::lround(view * m_scale)));
}
