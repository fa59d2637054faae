// The windows on Windows: what the seam asks of them handed to the native window, what the native
// window hears posted to the event queue, and a child's DIB kept the size of its client area.
#include "win32/Win32Window.h"

#include "room/EventQueue.h"

namespace {

// A new surface is white until it is erased.
constexpr COLORREF kNewSurface = RGB(255, 255, 255);

AfxDibBox boxOf(const RECT& r) {
    return AfxDibBox{r.left, r.top, r.right, r.bottom};
}

RECT rectOf(const AfxDibBox& b) {
    return RECT{b.left, b.top, b.right, b.bottom};
}

} // namespace

AfxWin32Window::AfxWin32Window(AfxWindowKind kind, AfxWin32Window* parent)
    : AfxRoomWindow(kind, parent) {}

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

RECT AfxWin32Window::clientRect() const {
    return rectOf(m_native->clientBox());
}

void AfxWin32Window::place(const RECT& r) {
    m_native->place(boxOf(r));
    const RECT client = clientRect();
    if (hasSurface() &&
        (m_surface.width() != client.right || m_surface.height() != client.bottom)) {
        AfxDib renewed(client.right, client.bottom, kNewSurface);
        m_surface = std::move(renewed);
        surfaceRenewed();
    }
}

RECT AfxWin32Window::surfaceBounds() const {
    return rectOf(m_surface.bounds());
}

void AfxWin32Window::showSurface(const RECT& area) {
    m_native->showImage(m_surface, boxOf(area));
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
