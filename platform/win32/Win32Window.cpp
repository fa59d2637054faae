// The windows on Windows: what the seam asks of them handed to the native window, what the native
// window hears posted to the event queue, and a child's DIB kept the size of its client area in
// the device pixels of its screen's grid. The layout is in view pixels at every dpi: each window
// maps it onto the device grid, and a move to a screen of another dpi maps it anew.
#include "win32/Win32Window.h"

#include "room/EventQueue.h"
#include "win32/DibScaling.h"

#include <algorithm>

namespace {

// A new surface is white until it is erased.
constexpr COLORREF kNewSurface = RGB(255, 255, 255);

AfxDibBox boxOf(const RECT& r) {
    return AfxDibBox{r.left, r.top, r.right, r.bottom};
}

// The screens are laid out for 96 dots per inch.
constexpr double kViewDpi = 96;

} // namespace

AfxWin32Window::AfxWin32Window(AfxWindowKind kind, AfxWin32Window* parent, int edgeWidth)
    : AfxRoomWindow(kind, parent), m_edgeWidth(edgeWidth) {}

AfxWin32Window::~AfxWin32Window() {
    m_native.reset();
}

bool AfxWin32Window::attach(std::unique_ptr<AfxNativeWindow> native) {
    m_native = std::move(native);
    return m_native != nullptr;
}

void AfxWin32Window::reveal() {
    m_native->show();
}

void AfxWin32Window::hide() {
    m_native->hide();
}

bool AfxWin32Window::isVisible() const {
    return m_native->isShown();
}

void AfxWin32Window::setEnabled(bool enabled) {
    m_native->enable(enabled);
}

bool AfxWin32Window::isEnabled() const {
    return m_native->isEnabled();
}

void AfxWin32Window::setFocus() {
    m_native->focus();
}

void AfxWin32Window::bringForward() {
    m_native->bringForward();
}

void AfxWin32Window::setTitle(const char* text) {
    if (kind() != AfxWindowKind::Child) {
        m_native->setTitle(text ? text : "");
    }
}

void AfxWin32Window::setAccessibleName(const char* name) {
    if (kind() == AfxWindowKind::Child) {
        m_native->setAccessibleName(name ? name : "");
    }
}

void AfxWin32Window::announce(const char* text) {
    m_native->describe(text ? text : "");
}

int AfxWin32Window::dpi() const {
    if (const auto* up = static_cast<const AfxWin32Window*>(parent())) {
        return up->dpi();
    }
    return m_native->dpi();
}

AfxDeviceGrid AfxWin32Window::gridAt(int dpi) {
    return AfxDeviceGrid::onDevice(dpi / kViewDpi);
}

RECT AfxWin32Window::clientRect() const {
    if (m_viewClient) {
        return *m_viewClient;
    }
    // A dialog is laid out on the device from the start; its view size is only read.
    const AfxDibBox device = m_native->clientBox();
    const AfxDeviceGrid onGrid = grid();
    return RECT{0, 0, onGrid.viewEdge(device.right), onGrid.viewEdge(device.bottom)};
}

void AfxWin32Window::fitClient(int width, int height) {
    m_viewClient = RECT{0, 0, width, height};
    const AfxDeviceGrid onGrid = grid();
    m_native->fitClient(onGrid.edge(width), onGrid.edge(height));
}

void AfxWin32Window::place(const RECT& r) {
    m_placed = r;
    const RECT client{r.left + m_edgeWidth, r.top + m_edgeWidth,
                      std::max(r.left + m_edgeWidth, r.right - m_edgeWidth),
                      std::max(r.top + m_edgeWidth, r.bottom - m_edgeWidth)};
    const int width = client.right - client.left, height = client.bottom - client.top;
    m_viewClient = RECT{0, 0, width, height};
    // The client area's corner lies on the parent's grid, and its pixels on its own grid from
    // there, so that both have whole blocks.
    const AfxDeviceGrid onGrid = grid();
    const int left = onGrid.edge(client.left), top = onGrid.edge(client.top);
    const AfxDibBox device{left, top, left + onGrid.edge(width), top + onGrid.edge(height)};
    m_native->placeClient(device, dpi());
    const int deviceWidth = device.right - device.left, deviceHeight = device.bottom - device.top;
    if (hasSurface() && (m_surface.width() != deviceWidth ||
                         m_surface.height() != deviceHeight || !(m_surfaceGrid == onGrid))) {
        AfxDib renewed(deviceWidth, deviceHeight, kNewSurface);
        if (!m_surface.empty() && !(m_surfaceGrid == onGrid)) {
            // On a new grid the old pixels are only a stand-in until the repaint.
            AfxScaleDib(m_surface, m_surface.bounds(), renewed,
                        AfxDibBox{0, 0, onGrid.edge(m_viewClient->right),
                                  onGrid.edge(m_viewClient->bottom)},
                        renewed.bounds());
        }
        m_surface = std::move(renewed);
        m_surfaceGrid = onGrid;
        surfaceRenewed();
    }
}

void AfxWin32Window::dpiChanged() {
    if (kind() != AfxWindowKind::Frame || !m_viewClient) {
        return;
    }
    fitClient(m_viewClient->right, m_viewClient->bottom);
    // Each window inside is placed anew on the new grid, parents before their children.
    for (AfxRoomWindow* window : liveWindows()) {
        for (const AfxRoomWindow* up = window->parent(); up; up = up->parent()) {
            if (up == this) {
                auto& inside = static_cast<AfxWin32Window&>(*window);
                inside.place(inside.m_placed);
                break;
            }
        }
    }
}

RECT AfxWin32Window::surfaceBounds() const {
    return m_viewClient && hasSurface() ? *m_viewClient : RECT{};
}

void AfxWin32Window::showSurface(const RECT& area) {
    m_native->showImage(m_surface, boxOf(m_surfaceGrid.map(area)));
}

void AfxWin32Window::typed(char32_t character, unsigned count, bool repeat) {
    AfxPostChar(this, static_cast<UINT>(character), count ? count : 1, repeat);
}

void AfxWin32Window::commanded(unsigned id) {
    AfxPostCommand(this, id);
}

void AfxWin32Window::closeAsked() {
    AfxPostClose(this);
}

void AfxWin32Window::focusTaken() {
    AfxPostFocus(this);
}

const AfxDib* AfxWin32Window::shownImage() const {
    return hasSurface() ? &m_surface : nullptr;
}

AfxWin32Window* AfxWin32Window::ofHandle(const void* handle) {
    if (!handle) {
        return nullptr;
    }
    return findLive<AfxWin32Window>([handle](const AfxWin32Window& window) {
        return window.m_native && window.m_native->handle() == handle;
    });
}
