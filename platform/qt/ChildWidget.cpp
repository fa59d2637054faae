// Child windows in Qt: made, their surface shown inside their edges, their keyboard input queued.
#include "qt/ChildWidget.h"

#include "qt/KeyInput.h"
#include "qt/QtWindow.h"
#include "room/EventQueue.h"

#include <QKeyEvent>
#include <QPainter>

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
    // Logical pixels: at a device pixel ratio above 1 Qt scales the image without smoothing.
    painter.drawImage(QRect(m_window->clientOrigin(), m_window->surface().size()),
                      m_window->surface());
}

void AfxChildWidget::keyPressEvent(QKeyEvent* event) {
    if (!AfxQueueTypedText(m_window, event)) {
        event->ignore();
    }
}

void AfxChildWidget::focusInEvent(QFocusEvent*) {
    m_window->announcement().focusTaken();
    AfxWindowEvent focus;
    focus.kind = AfxWindowEvent::Kind::Focus;
    AfxPostWindowEvent(m_window, focus);
}

bool AfxChildWidget::focusNextPrevChild(bool) {
    return false;
}
