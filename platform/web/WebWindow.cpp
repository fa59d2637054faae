// The windows in the page: their elements, client areas and surfaces, and showing what was drawn.
#include "web/WebWindow.h"

#include "AfxConstants.h"
#include "room/EventQueue.h"
#include "web/PageCalls.h"

#include <algorithm>

namespace {

// A new surface is white until it is erased.
constexpr COLORREF kNewSurface = RGB(255, 255, 255);

// Each window's element in the page has this prefix and the window's number as its id.
constexpr char kElementPrefix[] = "zk-window-";

int nextId() {
    static int last = 0;
    if (last == 0) {
        // The page learns how its elements are named before the first is made.
        zk_name_elements(kElementPrefix);
    }
    return ++last;
}

} // namespace

AfxWebWindow::AfxWebWindow(AfxWindowKind kind, AfxWebWindow* parent, int edge)
    : AfxRoomWindow(kind, parent), m_edge(edge), m_id(nextId()) {}

AfxWebWindow::~AfxWebWindow() {
    // The element goes first: what the page posts while it is removed is then dropped with the
    // rest.
    zk_remove(m_id);
}

void AfxWebWindow::reveal() {
    m_visible = true;
    zk_show(m_id, 1);
}

void AfxWebWindow::hide() {
    m_visible = false;
    zk_show(m_id, 0);
}

bool AfxWebWindow::isVisible() const {
    for (const AfxWebWindow* w = this; w; w = w->parentWindow()) {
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
    for (const AfxWebWindow* w = this; w; w = w->parentWindow()) {
        if (!w->m_enabled) {
            return false;
        }
    }
    return true;
}

void AfxWebWindow::setFocus() {
    zk_focus(m_id);
}

void AfxWebWindow::bringForward() {
    // A top-level window that takes the focus hands it on as its WM_SETFOCUS handler says.
    AfxPostFocus(this);
}

void AfxWebWindow::setTitle(const char* text) {
    if (kind() != AfxWindowKind::Child) {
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
        surfaceRenewed();
    }
}

void AfxWebWindow::showSurface(const RECT& area) {
    zk_present(m_id, m_surface.data(), m_surface.width(), m_surface.height(), area.left, area.top,
               area.right, area.bottom);
}

AfxWebWindow* AfxWebWindow::ofId(int id) {
    return findLive<AfxWebWindow>([id](const AfxWebWindow& window) { return window.m_id == id; });
}

AfxPlatformWindow* AfxFocusedWindow() {
    return AfxWebWindow::ofId(zk_focused());
}
