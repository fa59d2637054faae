// Regions as lists of rectangles that do not overlap: a union adds what the list does not hold
// yet, a subtraction leaves of each rectangle the bands around the cut.
#include "room/Region.h"

#include <algorithm>
#include <utility>

namespace {

// Replaces each rectangle of the list by the parts of it outside the cut: up to four, the bands
// above and below the cut at full width and the pieces left and right of it between them.
void cutFrom(std::vector<RECT>& rects, const RECT& cut) {
    std::vector<RECT> left;
    left.reserve(rects.size());
    for (const RECT& r : rects) {
        const RECT inside = AfxIntersectRects(r, cut);
        if (AfxIsRectEmpty(inside)) {
            left.push_back(r);
            continue;
        }
        const RECT pieces[] = {
            {r.left, r.top, r.right, inside.top},
            {r.left, inside.bottom, r.right, r.bottom},
            {r.left, inside.top, inside.left, inside.bottom},
            {inside.right, inside.top, r.right, inside.bottom},
        };
        for (const RECT& piece : pieces) {
            if (!AfxIsRectEmpty(piece)) {
                left.push_back(piece);
            }
        }
    }
    rects = std::move(left);
}

} // namespace

bool AfxIsRectEmpty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

RECT AfxUniteRects(const RECT& a, const RECT& b) {
    if (AfxIsRectEmpty(a)) {
        return b;
    }
    if (AfxIsRectEmpty(b)) {
        return a;
    }
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

RECT AfxIntersectRects(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    return AfxIsRectEmpty(r) ? RECT{} : r;
}

bool AfxRegion::contains(int x, int y) const {
    return std::any_of(m_rects.begin(), m_rects.end(), [x, y](const RECT& r) {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    });
}

RECT AfxRegion::bounds() const {
    RECT all{};
    for (const RECT& r : m_rects) {
        all = AfxUniteRects(all, r);
    }
    return all;
}

void AfxRegion::unite(const RECT& rect) {
    if (AfxIsRectEmpty(rect)) {
        return;
    }
    std::vector<RECT> added{rect};
    for (const RECT& held : m_rects) {
        cutFrom(added, held);
        if (added.empty()) {
            return;
        }
    }
    m_rects.insert(m_rects.end(), added.begin(), added.end());
}

void AfxRegion::subtract(const RECT& rect) {
    if (!AfxIsRectEmpty(rect)) {
        cutFrom(m_rects, rect);
    }
}
