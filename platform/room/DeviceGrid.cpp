// View pixels on device pixels: whole blocks at every scale, edges rounded to the device.
#include "room/DeviceGrid.h"

#include <cmath>

AfxDeviceGrid AfxDeviceGrid::forRatio(double ratio) {
    if (ratio == std::round(ratio)) {
        return AfxDeviceGrid();
    }
    return onDevice(ratio);
}

AfxDeviceGrid AfxDeviceGrid::onDevice(double scale) {
    if (!(scale > 1) || !std::isfinite(scale)) {
        return AfxDeviceGrid();
    }
    return AfxDeviceGrid(scale);
}

int AfxDeviceGrid::edge(int v) const {
    return static_cast<int>(std::floor(v * m_scale + 0.5));
}

int AfxDeviceGrid::viewEdge(int d) const {
    // An edge of the grid lies less than half a device pixel from v × scale, so less than half a
    // view pixel from v once divided back.
    return static_cast<int>(std::lround(d / m_scale));
}

RECT AfxDeviceGrid::map(const RECT& view) const {
    return RECT{edge(view.left), edge(view.top), edge(view.right), edge(view.bottom)};
}

AfxRegion AfxDeviceGrid::map(const AfxRegion& view) const {
    if (isViewPixels()) {
        return view;
    }
    // Edges round the same way wherever they are, so the blocks of neighbouring rectangles meet
    // with neither gap nor overlap.
    AfxRegion device;
    for (const RECT& r : view.rects()) {
        device.unite(map(r));
    }
    return device;
}

int AfxDeviceGrid::length(int view) const {
    return static_cast<int>(std::lround(view * m_scale));
}
