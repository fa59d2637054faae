// A line's pixels, sampled against the band around it.
#include "room/LineShape.h"

#include <algorithm>
#include <cmath>

// Measures a pixel along and across the line to decide whether it belongs, and gives a box that
// limits which pixels need that test.
bool AfxStrokeCovers(int x, int y, POINT a, POINT b, int width) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (length == 0) {
        return false;
    }
    const double half = width / 2.0;
    // From (0,0) to (3,0) at width 2 the start moves to (-1,0): along is x + 1, so x runs from 0
    // to 2, and across is -y, so y is -1 or 0.
    const double ax = a.x - dx / length, ay = a.y - dy / length;
    const double along = ((x - ax) * dx + (y - ay) * dy) / length;
    const double across = ((x - ax) * dy - (y - ay) * dx) / length;
    return along > 0 && along <= length && across > -half && across <= half;
}

RECT AfxStrokeBounds(POINT from, POINT to, int width) {
    return RECT{std::min(from.x, to.x) - width, std::min(from.y, to.y) - width,
                std::max(from.x, to.x) + width + 1, std::max(from.y, to.y) + width + 1};
}
