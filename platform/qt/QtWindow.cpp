// The windows in Qt: their widgets, client areas and surfaces, and showing what was drawn.
#include "qt/QtWindow.h"

#include "qt/Memory.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace {

QRect toQRect(const RECT& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

} // namespace

QRegion AfxToQRegion(const AfxRegion& region) {
    QRegion qtRegion;
    for (const RECT& r : region.rects()) {
        qtRegion += toQRect(r);
    }
    return qtRegion;
}

RECT AfxToRect(const QRect& rect) {
    return RECT{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

AfxQtWindow::AfxQtWindow(AfxWindowKind kind, AfxQtWindow* parent, AfxWindowEdges edges)
    : AfxRoomWindow(kind, parent), m_edges(edges) {}

AfxQtWindow::~AfxQtWindow() {
    // The widget goes first: what it posts while it is deleted (a focus that moves, a close) is
    // then dropped with the rest, and nothing waits for a window that is gone.
    delete m_widget.data();
}

// Qt clears the widget when it deletes it itself, as it deletes a parent widget's children; the
// window then has nothing left to show, and every call on it does nothing.

void AfxQtWindow::reveal() {
    if (m_widget) {
        m_widget->show();
    }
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

void AfxQtWindow::bringForward() {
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
    if (kind() != AfxWindowKind::Child) {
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
    const QPoint origin = parentWindow() ? parentWindow()->clientOrigin() : QPoint(0, 0);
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
    QImage surface(AfxOnGrid(grid, client), QImage::Format_RGB32);
    if (!client.isEmpty()) {
        AfxRequireImage(surface);
    }
    surface.fill(Qt::white);
    if (!m_surface.isNull()) {
        // On a new grid the old pixels are only a stand-in until the repaint.
        QPainter painter(&surface);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !(grid == m_grid));
        painter.drawImage(QRect(QPoint(0, 0), AfxOnGrid(grid, m_surfaceSize)), m_surface);
    }
    m_surface = surface;
    m_surfaceSize = client;
    m_grid = grid;
    surfaceRenewed();
}

RECT AfxQtWindow::surfaceBounds() const {
    return RECT{0, 0, m_surfaceSize.width(), m_surfaceSize.height()};
}

void AfxQtWindow::showSurface(const RECT& drawn) {
    QRect area = toQRect(drawn).translated(clientOrigin());
    if (!m_grid.isViewPixels()) {
        // Qt rounds the logical area to device pixels its own way; a pixel more on each side
        // covers every block that was drawn.
        area.adjust(-1, -1, 1, 1);
    }
    m_widget->repaint(area);
}

AfxQtWindow* AfxQtWindow::ofWidget(const QWidget* widget) {
    return findLive<AfxQtWindow>(
        [widget](const AfxQtWindow& window) { return widget && window.m_widget == widget; });
}

AfxPlatformWindow* AfxFocusedWindow() {
    return AfxQtWindow::ofWidget(QApplication::focusWidget());
}
