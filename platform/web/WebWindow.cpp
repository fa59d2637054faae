// The live windows in the page, their client areas and surfaces, repaint regions and presenting.
#include "web/WebWindow.h"

#include "AfxConstants.h"
#include "room/EventQueue.h"
#include "web/PageCalls.h"

#include <algorithm>
#include <vector>

namespace {

// A new surface is white until it is erased.
constexpr COLORREF kNewSurface = RGB(255, 255, 255);

// Windows that exist, in the order they were made.
std::vector<AfxWebWindow*>& liveWindows() {
    static std::vector<AfxWebWindow*> windows;
    return windows;
}

int nextId() {
    static int last = 0;
    return ++last;
}

} // namespace

AfxWebWindow::AfxWebWindow(AfxWebWindowKind kind, AfxWebWindow* parent, int edge)
    : m_kind(kind), m_parent(parent), m_edge(edge), m_id(nextId()) {
    liveWindows().push_back(this);
}

AfxWebWindow::~AfxWebWindow() {
    auto& live = liveWindows();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // A child that outlives its parent's window now stands alone, as its element went with it.
    for (AfxWebWindow* other : live) {
        if (other->m_parent == this) {
            other->m_parent = nullptr;
        }
    }
    AfxDropWindowEvents(this);
    zk_remove(m_id);
}

void AfxWebWindow::show() {
    m_visible = true;
    zk_show(m_id, 1);
    if (m_kind != AfxWebWindowKind::Child) {
        activate();
    }
    invalidateTree(true);
}

void AfxWebWindow::hide() {
    m_visible = false;
    zk_show(m_id, 0);
}

bool AfxWebWindow::isVisible() const {
    for (const AfxWebWindow* w = this; w; w = w->m_parent) {
        if (!w->m_visible) {
            return false;
        }
    }
    return true;
}

void AfxWebWindow::setEnabled(bool enabled) {
    m_enabled = enabled;
    zk_enable(m_id, enabled ? 1 : 0);
}

bool AfxWebWindow::isEnabled() const {
    for (const AfxWebWindow* w = this; w; w = w->m_parent) {
        if (!w->m_enabled) {
            return false;
        }
    }
    return true;
}

void AfxWebWindow::setFocus() {
    zk_focus(m_id);
}

void AfxWebWindow::activate() {
    // A top-level window that takes the focus hands it on as its WM_SETFOCUS handler says; a
    // disabled one, as the owner of a modal dialog is, takes none.
    if (!isEnabled()) {
        return;
    }
    AfxWindowEvent focus;
    focus.kind = AfxWindowEvent::Kind::Focus;
    AfxPostWindowEvent(this, focus);
    zk_wake();
}

void AfxWebWindow::setTitle(const char* text) {
    if (m_kind != AfxWebWindowKind::Child) {
        zk_set_title(m_id, text ? text : "");
    }
}

void AfxWebWindow::setAccessibleName(const char* name) {
    zk_set_accessible_name(m_id, name ? name : "");
}

void AfxWebWindow::announce(const char* text) {
    zk_announce(m_id, text ? text : "");
}

void AfxWebWindow::setClientSize(int width, int height) {
    m_clientWidth = std::max(0, width);
    m_clientHeight = std::max(0, height);
}

RECT AfxWebWindow::clientRect() const {
    return RECT{0, 0, m_clientWidth, m_clientHeight};
}

void AfxWebWindow::place(const RECT& r) {
    setClientSize(r.right - r.left - 2 * m_edge, r.bottom - r.top - 2 * m_edge);
    zk_place(m_id, r.left, r.top, m_clientWidth, m_clientHeight);
    if (hasSurface() &&
        (m_surface.width() != m_clientWidth || m_surface.height() != m_clientHeight)) {
        m_surface.resize(m_clientWidth, m_clientHeight, kNewSurface);
        m_invalid = clientRect();
        m_eraseWanted = true;
    }
}

void AfxWebWindow::invalidate(const RECT* rect, bool erase) {
    if (!hasSurface()) {
        return;
    }
    const RECT client = clientRect();
    m_invalid = AfxUniteRects(m_invalid, rect ? AfxIntersectRects(*rect, client) : client);
    m_eraseWanted = m_eraseWanted || erase;
}

void AfxWebWindow::validate(const RECT* rect) {
    // The waiting region is kept as one rectangle: it shrinks only when all of it is validated.
    if (!rect || AfxIntersectRects(m_invalid, *rect) == m_invalid) {
        m_invalid = RECT{};
        m_eraseWanted = false;
    }
}

bool AfxWebWindow::needsPaint() const {
    return !AfxIsRectEmpty(m_invalid) && isVisible();
}

RECT AfxWebWindow::beginPaint(bool* erase) {
    ++m_openPaints;
    // Like BeginPaint: the region is taken and validated now, so invalidations made while
    // painting bring another repaint.
    *erase = m_eraseWanted;
    m_eraseWanted = false;
    return std::exchange(m_invalid, RECT{});
}

void AfxWebWindow::endPaint() {
    --m_openPaints;
    present();
}

void AfxWebWindow::noteDrawn(const RECT& rect) {
    m_drawn = AfxUniteRects(m_drawn, AfxIntersectRects(rect, m_surface.bounds()));
}

void AfxWebWindow::present() {
    if (AfxIsRectEmpty(m_drawn) || !isVisible()) {
        return;
    }
    const RECT area = std::exchange(m_drawn, RECT{});
    zk_present(m_id, m_surface.data(), m_surface.width(), m_surface.height(), area.left, area.top,
               area.right, area.bottom);
}

void AfxWebWindow::invalidateTree(bool erase) {
    for (AfxWebWindow* other : liveWindows()) {
        for (const AfxWebWindow* up = other; up; up = up->m_parent) {
            if (up == this) {
                if (other->hasSurface()) {
                    other->m_invalid = other->clientRect();
                    other->m_eraseWanted = other->m_eraseWanted || erase;
                }
                break;
            }
        }
    }
}

AfxWebWindow* AfxWebWindow::ofId(int id) {
    for (AfxWebWindow* window : liveWindows()) {
        if (window->m_id == id) {
            return window;
        }
    }
    return nullptr;
}

AfxPlatformWindow* AfxFocusedWindow() {
    return AfxWebWindow::ofId(zk_focused());
}

AfxPlatformWindow* AfxWindowToPaint() {
    for (AfxWebWindow* window : liveWindows()) {
        if (window->needsPaint()) {
            return window;
        }
    }
    return nullptr;
}

void AfxPresentAll() {
    const std::vector<AfxWebWindow*> live = liveWindows();
    for (AfxWebWindow* window : live) {
        window->present();
    }
}
