// Child windows in Qt: made, their surface shown inside their edges, their keyboard input queued.
#include "qt/ChildWidget.h"

#include "qt/KeyInput.h"
#include "qt/QtWindow.h"
#include "room/EventQueue.h"

#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace {

// The classic three-dimensional colours of a sunken edge: shadow and highlight outside,
// dark shadow and light face inside.
const QColor kShadow(128, 128, 128);
const QColor kHighlight(255, 255, 255);
const QColor kDarkShadow(0, 0, 0);
const QColor kLight(192, 192, 192);

// One ring of an edge: top and left in one colour, bottom and right in another.
void drawRing(QPainter& painter, const QRect& outer, const QColor& topLeft,
              const QColor& bottomRight) {
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), 1), topLeft);
    painter.fillRect(QRect(outer.left(), outer.top(), 1, outer.height()), topLeft);
    painter.fillRect(QRect(outer.left(), outer.bottom(), outer.width(), 1), bottomRight);
    painter.fillRect(QRect(outer.right(), outer.top(), 1, outer.height()), bottomRight);
}

} // namespace

std::shared_ptr<AfxPlatformWindow> AfxCreateChildWindow(AfxPlatformWindow& parent,
                                                        const AfxChildWindowParams& params) {
    auto& parentWindow = static_cast<AfxQtWindow&>(parent);
    auto window = std::make_shared<AfxQtWindow>(AfxWindowKind::Child, &parentWindow,
                                                AfxWindowEdges{params.border, params.sunkenEdge});
    auto* widget = new AfxChildWidget(window.get(), parentWindow.widget());
    if (params.arrowCursor) {
        widget->setCursor(Qt::ArrowCursor);
    }
    window->setWidget(widget);
    window->place(params.rect);
    widget->setVisible(params.visible);
    return window;
}

AfxChildWidget::AfxChildWidget(AfxQtWindow* window, QWidget* parent)
    : QWidget(parent), m_window(window) {
    setFocusPolicy(Qt::StrongFocus);
    // Every pixel comes from the surface, so Qt need not clear anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void AfxChildWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect ring = rect();
    if (m_window->edges().border) {
        drawRing(painter, ring, Qt::black, Qt::black);
        ring.adjust(1, 1, -1, -1);
    }
    if (m_window->edges().sunkenEdge) {
        drawRing(painter, ring, kShadow, kHighlight);
        ring.adjust(1, 1, -1, -1);
        drawRing(painter, ring, kDarkShadow, kLight);
    }
    m_window->followDevicePixelRatio();
    const QPoint origin = m_window->clientOrigin();
    if (m_window->grid().isViewPixels()) {
        // At a whole device pixel ratio Qt enlarges each view pixel into a whole block.
        painter.drawImage(QRect(origin, m_window->surfaceSize()), m_window->surface());
        return;
    }
    // A surface of device pixels goes one to one onto the device, at the whole device pixel
    // nearest to where the client area starts.
    const QTransform device = painter.deviceTransform();
    const QPointF at = device.map(QPointF(origin));
    QTransform exact;
    exact.translate((std::round(at.x()) - device.dx()) / device.m11(),
                    (std::round(at.y()) - device.dy()) / device.m22());
    exact.scale(1 / device.m11(), 1 / device.m22());
    painter.setWorldTransform(exact);
    painter.drawImage(QPoint(0, 0), m_window->surface());
}

void AfxChildWidget::keyPressEvent(QKeyEvent* event) {
    if (!AfxQueueTypedText(m_window, event)) {
        event->ignore();
    }
}

void AfxChildWidget::focusInEvent(QFocusEvent*) {
    m_window->announcement().focusTaken();
    AfxPostFocus(m_window);
}

bool AfxChildWidget::focusNextPrevChild(bool) {
    return false;
}
