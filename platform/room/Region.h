// Rectangles and regions of client pixels, as the windows keep what waits for a repaint.
#pragma once

#include "AfxTypes.h"

#include <vector>

// Rectangles are half-open; one with no width or no height is empty.
bool AfxIsRectEmpty(const RECT& r);
// The smallest rectangle holding both; an empty one adds nothing.
RECT AfxUniteRects(const RECT& a, const RECT& b);
// What both cover, or an empty rectangle at the origin.
RECT AfxIntersectRects(const RECT& a, const RECT& b);

// A set of pixels kept as rectangles that do not overlap, as GDI's update region is: a union
// takes in only what it did not hold, a subtraction cuts what it held into what is left.
class AfxRegion {
public:
    AfxRegion() = default;
    explicit AfxRegion(const RECT& rect) { unite(rect); }

    bool isEmpty() const { return m_rects.empty(); }
    bool contains(int x, int y) const;
    // The smallest rectangle holding the whole region; empty for an empty region.
    RECT bounds() const;
    // The rectangles, in no particular order.
    const std::vector<RECT>& rects() const { return m_rects; }

    void unite(const RECT& rect);
    void subtract(const RECT& rect);

private:
    std::vector<RECT> m_rects;
};
