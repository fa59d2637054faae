// The live windows of a room, their repaint regions, their paints and presenting, the same in
// every room.
#include "room/RoomWindow.h"

#include "room/EventQueue.h"
#include "room/Trace.h"

#include <algorithm>
#include <utility>

namespace {

// Windows enter this list when constructed and leave it when destroyed; it does not own them.
// Invalidating fills a window's waiting region, beginPaint hands that region out, and noteDrawn
// gathers what was drawn into one rectangle that present passes to showSurface. Every beginPaint
// needs its endPaint, since the open paints are counted.
std::vector<AfxRoomWindow*>& live() {
    static std::vector<AfxRoomWindow*> windows;
    return windows;
}

} // namespace

AfxRoomWindow::AfxRoomWindow(AfxWindowKind kind, AfxRoomWindow* parent)
    : m_kind(kind), m_parent(parent) {
    live().push_back(this);
}

AfxRoomWindow::~AfxRoomWindow() {
    auto& windows = live();
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
    // A child that outlives its parent's window now stands alone, as its widget or element went
    // with the parent's.
    for (AfxRoomWindow* other : windows) {
        if (other->m_parent == this) {
            other->m_parent = nullptr;
        }
    }
    // Queued events hold a plain pointer to their window, so one left behind would be delivered to
    // a destroyed object.
    AfxDropWindowEvents(this);
}

const std::vector<AfxRoomWindow*>& AfxRoomWindow::liveWindows() {
    return live();
}

void AfxRoomWindow::show() {
    reveal();
    if (m_kind != AfxWindowKind::Child) {
        activate();
    }
    invalidateTree(true);
}

void AfxRoomWindow::activate() {
    if (isEnabled()) {
        bringForward();
    }
}

void AfxRoomWindow::invalidate(const RECT* rect, bool erase) {
    if (!hasSurface()) {
        return;
    }
    const RECT client = clientRect();
    m_invalid.unite(rect ? AfxIntersectRects(*rect, client) : client);
    m_eraseWanted = m_eraseWanted || erase;
}

void AfxRoomWindow::validate(const RECT* rect) {
    if (rect) {
        m_invalid.subtract(*rect);
    } else {
        m_invalid = AfxRegion();
    }
    if (m_invalid.isEmpty()) {
        m_eraseWanted = false;
    }
}

bool AfxRoomWindow::needsPaint() const {
    return !m_invalid.isEmpty() && isVisible();
}

// preparePaint comes first because a surface renewed there invalidates the whole client area,
// which this same paint must then take. Both members are emptied before any drawing, so later
// invalidations collect afresh.
AfxRegion AfxRoomWindow::beginPaint(bool* erase) {
    preparePaint();
    ++m_openPaints;
    *erase = std::exchange(m_eraseWanted, false);
    return std::exchange(m_invalid, AfxRegion());
}

void AfxRoomWindow::endPaint() {
    --m_openPaints;
    present();
}

void AfxRoomWindow::noteDrawn(const RECT& rect) {
    m_drawn = AfxUniteRects(m_drawn, AfxIntersectRects(rect, surfaceBounds()));
}

void AfxRoomWindow::present() {
    // A hidden window keeps its drawn rectangle, so a present after it is visible again still
    // shows those pixels.
    if (AfxIsRectEmpty(m_drawn) || !isVisible()) {
        return;
    }
    const RECT area = std::exchange(m_drawn, RECT{});
    AfxTrace("present");
    showSurface(area);
}

void AfxRoomWindow::invalidateAll(bool erase) {
    // Replaces the region instead of adding to it, so rectangles beyond a client area that has
    // shrunk do not linger.
    m_invalid = AfxRegion(clientRect());
    m_eraseWanted = m_eraseWanted || erase;
}

void AfxRoomWindow::invalidateTree(bool erase) {
    for (AfxRoomWindow* other : live()) {
        // The walk starts at the window itself, so this window counts as part of its own tree.
        for (const AfxRoomWindow* up = other; up; up = up->m_parent) {
            if (up == this) {
                if (other->hasSurface()) {
                    other->invalidateAll(erase);
                }
                break;
            }
        }
    }
}

AfxPlatformWindow* AfxWindowToPaint() {
    for (AfxRoomWindow* window : live()) {
        if (window->needsPaint()) {
            return window;
        }
    }
    return nullptr;
}

void AfxPresentAll() {
    // A copy: presenting never makes or ends windows, but the list is not ours to hold.
    const std::vector<AfxRoomWindow*> windows = live();
    for (AfxRoomWindow* window : windows) {
        window->present();
    }
}
