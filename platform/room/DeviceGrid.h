// How a window's view pixels lie on the device's pixels when the screen is scaled.
#pragma once

#include "AfxTypes.h"
#include "room/Region.h"

// The screens are laid out in view pixels at every scale. Where a window system enlarges a
// surface of view pixels by a whole factor itself, each view pixel becomes a whole block; at a
// fractional factor, or where the window system enlarges nothing, a block would be one or two
// device pixels wide at random, so the surface holds device pixels instead: view edge v lies on
// device edge round(v × scale), each view pixel covers the block between its edges, and strokes
// and fonts are sized for the device.
class AfxDeviceGrid {
public:
    // One surface pixel per view pixel.
    AfxDeviceGrid() = default;
    // The grid for a device pixel ratio that the window system enlarges whole factors of: device
    // pixels for a fractional ratio above 1, view pixels for any other.
    static AfxDeviceGrid forRatio(double ratio);
    // The grid for a scale that nothing enlarges: device pixels for any scale above 1. Below it a
    // view pixel could cover no device pixel at all and could not be read back.
    static AfxDeviceGrid onDevice(double scale);

    double scale() const { return m_scale; }
    bool isViewPixels() const { return m_scale == 1; }

    // The surface position of view edge v.
    int edge(int v) const;
    // The view edge that lies on surface edge d: the inverse of edge() for every edge of the
    // grid, and the nearest view edge for any other.
    int viewEdge(int d) const;
    // The surface pixels covering the view pixels of a rectangle or a region.
    RECT map(const RECT& view) const;
    AfxRegion map(const AfxRegion& view) const;
    // A width or a size of so many view pixels on the surface, rounded: as the scale is never
    // below 1, a stroke of one view pixel or more keeps one device pixel or more.
    int length(int view) const;

    friend bool operator==(const AfxDeviceGrid&, const AfxDeviceGrid&) = default;

private:
    explicit AfxDeviceGrid(double scale) : m_scale(scale) {}

    double m_scale = 1;
};
