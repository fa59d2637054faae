// How a window's view pixels lie on the device's pixels when the screen is scaled.
#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>

// At a whole scale factor a surface keeps one pixel per view pixel, and showing it enlarges each
// into a whole block. At a fractional factor a block would be one or two device pixels wide at
// random, so the surface holds device pixels instead: view edge v lies on device edge
// round(v × scale), each view pixel covers the block between its edges, and strokes and fonts are
// sized for the device.
class AfxDeviceGrid {
public:
    // One surface pixel per view pixel.
    AfxDeviceGrid() = default;
    // The grid for a device pixel ratio: device pixels for a fractional ratio above 1, view pixels
    // for any other.
    static AfxDeviceGrid forRatio(double ratio);

    double scale() const { return m_scale; }
    bool isViewPixels() const { return m_scale == 1; }

    // The surface position of view edge v.
    int edge(int v) const;
    // The surface pixels covering the view pixels of a rectangle or a region.
    QRect map(const QRect& view) const;
    QRegion map(const QRegion& view) const;
    QSize map(const QSize& view) const;
    // A width or a size of so many view pixels on the surface: rounded, and never less than one
    // pixel when it is not nothing.
    int length(int view) const;

    friend bool operator==(const AfxDeviceGrid&, const AfxDeviceGrid&) = default;

private:
    explicit AfxDeviceGrid(double scale) : m_scale(scale) {}

    double m_scale = 1;
};
