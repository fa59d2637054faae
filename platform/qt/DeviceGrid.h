// The seam's device grid (room/DeviceGrid.h) on Qt's rectangles, regions and sizes.
#pragma once

#include "room/DeviceGrid.h"

#include <QRect>
#include <QRegion>
#include <QSize>

// The surface pixels covering the view pixels of a rectangle, a region, or a size from the origin.
QRect AfxOnGrid(const AfxDeviceGrid& grid, const QRect& view);
QRegion AfxOnGrid(const AfxDeviceGrid& grid, const QRegion& view);
QSize AfxOnGrid(const AfxDeviceGrid& grid, const QSize& view);
