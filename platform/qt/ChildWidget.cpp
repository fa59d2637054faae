// Shows a child window's surface, draws its non-client edge and queues its keyboard input.
#include "qt/ChildWidget.h"

#include "qt/KeyInput.h"
#include "qt/MessageQueue.h"
#include "qt/WindowImpl.h"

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

AfxChildWidget::AfxChildWidget(CWnd* wnd, QWidget* parent) : QWidget(parent), m_wnd(wnd) {
    setFocusPolicy(Qt::StrongFocus);
    // Every pixel comes from the surface, so Qt need not clear anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void AfxChildWidget::paintEvent(QPaintEvent*) {
    const AfxWindowImpl& impl = *m_wnd->GetImpl();
    QPainter painter(this);
    QRect ring = rect();
    if (impl.style & WS_BORDER) {
        drawRing(painter, ring, Qt::black, Qt::black);
        ring.adjust(1, 1, -1, -1);
    }
    if (impl.exStyle & WS_EX_CLIENTEDGE) {
        drawRing(painter, ring, kShadow, kHighlight);
        ring.adjust(1, 1, -1, -1);
        drawRing(painter, ring, kDarkShadow, kLight);
    }
    // Logical pixels: at a device pixel ratio above 1 Qt scales the image without smoothing.
    painter.drawImage(QRect(impl.clientOrigin(), impl.surface.size()), impl.surface);
}

void AfxChildWidget::keyPressEvent(QKeyEvent* event) {
    if (!AfxQueueTypedText(m_wnd, event)) {
        event->ignore();
    }
}

void AfxChildWidget::focusInEvent(QFocusEvent*) {
    AfxMessage msg;
    msg.message = WM_SETFOCUS;
    AfxPostMessage(m_wnd, msg);
}

bool AfxChildWidget::focusNextPrevChild(bool) {
    return false;
}
