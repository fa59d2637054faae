// The live windows in Qt, their client areas and surfaces, repaint regions and presenting.
#include "qt/QtWindow.h"

#include "qt/Memory.h"

#include "room/EventQueue.h"
#include "room/Trace.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

// Windows that exist, in the order they were made.
std::vector<AfxQtWindow*>& liveWindows() {
    static std::vector<AfxQtWindow*> windows;
    return windows;
}

QRect toQRect(const RECT& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

} // namespace

AfxQtWindow::AfxQtWindow(AfxWindowKind kind, AfxQtWindow* parent, AfxWindowEdges edges)
    : m_kind(kind), m_parent(parent), m_edges(edges) {
    liveWindows().push_back(this);
}

AfxQtWindow::~AfxQtWindow() {
    auto& live = liveWindows();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // A child that outlives its parent's window now stands alone, as its widget went with it.
    for (AfxQtWindow* other : live) {
        if (other->m_parent == this) {
            other->m_parent = nullptr;
        }
    }
    // The widget goes first: what it posts while it is deleted (a focus that moves, a close) is
    // then dropped with the rest, and nothing waits for a window that is gone.
    delete m_widget.data();
    AfxDropWindowEvents(this);
}

// Qt clears the widget when it deletes it itself, as it deletes a parent widget's children; the
// window then has nothing left to show, and every call on it does nothing.

void AfxQtWindow::show() {
    if (!m_widget) {
        return;
    }
    m_widget->show();
    if (m_widget->isWindow()) {
        m_widget->activateWindow();
    }
    invalidateTree(true);
}

void AfxQtWindow::hide() {
    if (m_widget) {
        m_widget->hide();
    }
}

bool AfxQtWindow::isVisible() const {
    return m_widget && m_widget->isVisible();
}

void AfxQtWindow::setEnabled(bool enabled) {
    if (m_widget) {
        m_widget->setEnabled(enabled);
    }
}

bool AfxQtWindow::isEnabled() const {
    return m_widget && m_widget->isEnabled();
}

void AfxQtWindow::setFocus() {
    if (m_widget) {
        m_widget->setFocus(Qt::OtherFocusReason);
    }
}

void AfxQtWindow::activate() {
    if (m_widget) {
        m_widget->activateWindow();
    }
}

void AfxQtWindow::setTitle(const char* text) {
    if (m_widget && m_widget->isWindow()) {
        m_widget->setWindowTitle(QString::fromUtf8(text ? text : ""));
    }
}

void AfxQtWindow::setAccessibleName(const char* name) {
    if (m_widget) {
        m_widget->setAccessibleName(QString::fromUtf8(name ? name : ""));
    }
}

void AfxQtWindow::announce(const char* text) {
    if (m_widget) {
        m_announcement.announce(m_widget, QString::fromUtf8(text ? text : ""));
    }
}

int AfxQtWindow::nonClientWidth() const {
    if (m_kind != AfxWindowKind::Child) {
        return 0;
    }
    return AfxChildEdgeWidth(m_edges.border, m_edges.sunkenEdge);
}

QPoint AfxQtWindow::clientOrigin() const {
    const int edge = nonClientWidth();
    return QPoint(edge, edge + m_captionHeight + m_menuHeight);
}

QSize AfxQtWindow::clientSize() const {
    if (!m_widget) {
        return QSize(0, 0);
    }
    const int edge = nonClientWidth();
    const QSize outer = m_widget->size();
    return QSize(std::max(0, outer.width() - 2 * edge),
                 std::max(0, outer.height() - 2 * edge - m_captionHeight - m_menuHeight));
}

RECT AfxQtWindow::clientRect() const {
    const QSize size = clientSize();
    return RECT{0, 0, size.width(), size.height()};
}

void AfxQtWindow::place(const RECT& rectInParentClient) {
    if (!m_widget) {
        return;
    }
    const QPoint origin = m_parent ? m_parent->clientOrigin() : QPoint(0, 0);
    m_widget->setGeometry(toQRect(rectInParentClient).translated(origin));
    fitSurface(clientSize(), currentGrid());
}

void AfxQtWindow::followDevicePixelRatio() {
    fitSurface(m_surfaceSize, currentGrid());
}

AfxDeviceGrid AfxQtWindow::currentGrid() const {
    return m_widget ? AfxDeviceGrid::forRatio(m_widget->devicePixelRatioF()) : AfxDeviceGrid();
}

void AfxQtWindow::fitSurface(const QSize& client, const AfxDeviceGrid& grid) {
    if (!hasSurface() || (client == m_surfaceSize && grid == m_grid)) {
        return;
    }
    QImage surface(grid.map(client), QImage::Format_RGB32);
    if (!client.isEmpty()) {
        AfxRequireImage(surface);
    }
    surface.fill(Qt::white);
    if (!m_surface.isNull()) {
        // On a new grid the old pixels are only a stand-in until the repaint.
        QPainter painter(&surface);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !(grid == m_grid));
        painter.drawImage(QRect(QPoint(0, 0), grid.map(m_surfaceSize)), m_surface);
    }
    m_surface = surface;
    m_surfaceSize = client;
    m_grid = grid;
    m_invalid = QRegion(QRect(QPoint(0, 0), client));
    m_eraseWanted = true;
}

void AfxQtWindow::invalidate(const RECT* rect, bool erase) {
    if (!hasSurface()) {
        return;
    }
    const QRect client(QPoint(0, 0), clientSize());
    m_invalid += rect ? toQRect(*rect).intersected(client) : client;
    m_eraseWanted = m_eraseWanted || erase;
}

void AfxQtWindow::validate(const RECT* rect) {
    if (rect) {
        m_invalid -= toQRect(*rect);
    } else {
        m_invalid = QRegion();
    }
    if (m_invalid.isEmpty()) {
        m_eraseWanted = false;
    }
}

bool AfxQtWindow::needsPaint() const {
    return !m_invalid.isEmpty() && isVisible();
}

QRegion AfxQtWindow::beginPaint(bool* erase) {
    followDevicePixelRatio();
    ++m_openPaints;
    // Like BeginPaint: the region is taken and validated now, so invalidations made while
    // painting bring another repaint.
    *erase = m_eraseWanted;
    m_eraseWanted = false;
    return std::exchange(m_invalid, QRegion());
}

void AfxQtWindow::endPaint() {
    --m_openPaints;
    present();
}

void AfxQtWindow::noteDrawn(const QRect& rect) {
    m_drawn = m_drawn.united(rect.intersected(QRect(QPoint(0, 0), m_surfaceSize)));
}

void AfxQtWindow::present() {
    if (m_drawn.isEmpty() || !isVisible()) {
        return;
    }
    QRect area = m_drawn.translated(clientOrigin());
    m_drawn = QRect();
    if (!m_grid.isViewPixels()) {
        // Qt rounds the logical area to device pixels its own way; a pixel more on each side
        // covers every block that was drawn.
        area.adjust(-1, -1, 1, 1);
    }
    AfxTrace("present");
    m_widget->repaint(area);
}

void AfxQtWindow::invalidateTree(bool erase) {
    for (AfxQtWindow* other : liveWindows()) {
        for (const AfxQtWindow* up = other; up; up = up->m_parent) {
            if (up == this) {
                if (other->hasSurface()) {
                    other->m_invalid = QRegion(QRect(QPoint(0, 0), other->clientSize()));
                    other->m_eraseWanted = other->m_eraseWanted || erase;
                }
                break;
            }
        }
    }
}

AfxQtWindow* AfxQtWindow::ofWidget(const QWidget* widget) {
    for (AfxQtWindow* window : liveWindows()) {
        if (widget && window->m_widget == widget) {
            return window;
        }
    }
    return nullptr;
}

AfxPlatformWindow* AfxFocusedWindow() {
    return AfxQtWindow::ofWidget(QApplication::focusWidget());
}

AfxPlatformWindow* AfxWindowToPaint() {
    for (AfxQtWindow* window : liveWindows()) {
        if (window->needsPaint()) {
            return window;
        }
    }
    return nullptr;
}

void AfxPresentAll() {
    // A copy: presenting never makes or ends windows, but the list is not ours to hold.
    const std::vector<AfxQtWindow*> live = liveWindows();
    for (AfxQtWindow* window : live) {
        window->present();
    }
}
