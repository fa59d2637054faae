// The device grid: which scales get device pixels, edges that tile the device and read back, and
// the lengths strokes and fonts are given.
#include "room/DeviceGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

long areaOf(const AfxRegion& region) {
    long area = 0;
    for (const RECT& r : region.rects()) {
        area += static_cast<long>(r.right - r.left) * (r.bottom - r.top);
    }
    return area;
}

} // namespace

// A window system that enlarges whole ratios itself leaves those on view pixels; one that
// enlarges nothing needs device pixels at every scale above 1. Nothing below 1 or not finite
// gets device pixels.
TEST(DeviceGrid, TakesDevicePixelsWhereNothingElseMakesWholeBlocks) {
    struct Case {
        double scale;
        double forRatio; // the grid's scale, 1 for view pixels
        double onDevice;
    };
    const Case cases[] = {
        {1, 1, 1},        {1.25, 1.25, 1.25}, {1.5, 1.5, 1.5}, {1.75, 1.75, 1.75}, {2, 1, 2},
        {3, 1, 3},        {0.75, 1, 1},       {0.5, 1, 1},     {0, 1, 1},          {-1.5, 1, 1},
        {kNaN, 1, 1},     {kInfinity, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AfxDeviceGrid::forRatio(c.scale).scale(), c.forRatio) << "ratio " << c.scale;
        EXPECT_EQ(AfxDeviceGrid::onDevice(c.scale).scale(), c.onDevice) << "scale " << c.scale;
    }
    EXPECT_TRUE(AfxDeviceGrid::onDevice(1).isViewPixels());
    EXPECT_FALSE(AfxDeviceGrid::onDevice(1.25).isViewPixels());
}

// At the desktop's usual scales every view pixel is a block of at least one device pixel, the
// blocks follow one another without gap or overlap, each edge reads back as the view edge it
// came from, and neighbouring rectangles of a region cover exactly the device pixels of their
// union.
TEST(DeviceGrid, ViewPixelsTileTheDeviceAndReadBack) {
    for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5}) {
        const AfxDeviceGrid grid = AfxDeviceGrid::onDevice(scale);
        for (int v = -50; v < 1000; ++v) {
            const int block = grid.edge(v + 1) - grid.edge(v);
            ASSERT_GE(block, 1) << "view pixel " << v << " at " << scale;
            ASSERT_LE(block, static_cast<int>(std::ceil(scale))) << v << " at " << scale;
            ASSERT_EQ(grid.viewEdge(grid.edge(v)), v) << "edge " << v << " at " << scale;
            ASSERT_LE(std::abs(grid.edge(v) - v * scale), 0.5) << v << " at " << scale;
        }
        AfxRegion region(RECT{3, 5, 11, 9});
        region.unite(RECT{11, 5, 20, 9});
        region.unite(RECT{3, 9, 20, 30});
        const RECT whole = grid.map(RECT{3, 5, 20, 30});
        EXPECT_EQ(grid.map(region).bounds(), whole) << scale;
        EXPECT_EQ(areaOf(grid.map(region)),
                  static_cast<long>(whole.right - whole.left) * (whole.bottom - whole.top))
            << "the mapped rectangles overlap or leave gaps at " << scale;
    }
    const RECT view = AfxDeviceGrid::onDevice(1.5).map(RECT{0, 0, 320, 420});
    EXPECT_EQ(view, (RECT{0, 0, 480, 630}));
}

// Strokes and fonts are sized by rounding, never to nothing: a one-pixel outline is a whole
// number of device pixels, the same wherever it is drawn.
TEST(DeviceGrid, LengthsAreRoundedAndNeverVanish) {
    struct Case {
        double scale;
        int view;
        int device;
    };
    const Case cases[] = {
        {1.25, 1, 1},  {1.5, 1, 2},   {1.75, 1, 2},  {2, 1, 2},    {1.25, 3, 4}, {1.5, 3, 5},
        {1.25, 16, 20}, {1.5, 16, 24}, {1.75, 16, 28}, {1.5, 12, 18}, {1.5, 0, 0},  {1, 7, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AfxDeviceGrid::onDevice(c.scale).length(c.view), c.device)
            << c.view << " view pixels at " << c.scale;
    }
}
