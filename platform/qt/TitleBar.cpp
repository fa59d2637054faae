// A title bar drawn by the program: the window's icon and caption, a close box, and a move of the
// window by the compositor when it is dragged. It has no maximise or minimise box and no resize
// edges, as the windows it heads keep one size.
#include "qt/TitleBar.h"

#include "qt/WaylandGlobals.h"
#include "room/Window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>

namespace {

// The icon is shown at the system's small-icon size, with this much room around the bar's parts.
constexpr int kIconSize = 16;
constexpr int kPadding = 4;
constexpr int kLeastHeight = kIconSize + 2 * kPadding;

} // namespace

bool AfxTitleBar::drawsCaptions() {
    return AfxOnWayland() && !AfxCompositorDrawsTitleBars();
}

int AfxCaptionHeight() {
    // Measured once, in the application's font: the caption holds Latin and Simplified Chinese
    // letters, and its height does not change in a run.
    static int height = 0;
    if (height == 0 && AfxTitleBar::drawsCaptions()) {
        const QFontMetrics metrics(QApplication::font());
        height = std::max(kLeastHeight, metrics.height() + 2 * kPadding);
    }
    return height;
}

AfxTitleBar::AfxTitleBar(QWidget* window, bool closeBox) : QWidget(window), m_closeBox(closeBox) {
    setMouseTracking(true);
    setGeometry(0, 0, window->width(), AfxCaptionHeight());
    // The bar follows the window's width, caption, icon and activation.
    window->installEventFilter(this);
}

bool AfxTitleBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget()) {
        switch (event->type()) {
        case QEvent::Resize:
            setGeometry(0, 0, parentWidget()->width(), height());
            break;
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
        case QEvent::ActivationChange:
            update();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QRect AfxTitleBar::closeBoxRect() const {
    if (!m_closeBox) {
        return QRect();
    }
    const int side = height() - 2 * kPadding;
    return QRect(width() - kPadding - side, kPadding, side, side);
}

void AfxTitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool active = window()->isActiveWindow();
    const QColor back = palette().color(active ? QPalette::Highlight : QPalette::Window);
    const QColor fore = palette().color(active ? QPalette::HighlightedText : QPalette::WindowText);
    painter.fillRect(rect(), back);
    painter.fillRect(QRect(0, height() - 1, width(), 1), palette().color(QPalette::Mid));

    int left = kPadding;
    if (const QIcon icon = window()->windowIcon(); !icon.isNull()) {
        icon.paint(&painter, QRect(left, (height() - kIconSize) / 2, kIconSize, kIconSize));
        left += kIconSize + kPadding;
    }
    const QRect box = closeBoxRect();
    const int right = box.isEmpty() ? width() - kPadding : box.left() - kPadding;
    painter.setPen(fore);
    const QRect textArea(left, 0, std::max(0, right - left), height());
    painter.drawText(
        textArea, Qt::AlignLeft | Qt::AlignVCenter,
        fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, textArea.width()));

    if (!box.isEmpty()) {
        if (m_closeHovered) {
            painter.fillRect(box, fore);
            painter.setPen(back);
        }
        const int inset = box.width() / 4;
        const QRect cross = box.adjusted(inset, inset, -inset, -inset);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(painter.pen().color(), 1.5));
        painter.drawLine(cross.topLeft(), cross.bottomRight() + QPoint(1, 1));
        painter.drawLine(cross.topRight() + QPoint(1, 0), cross.bottomLeft() + QPoint(0, 1));
    }
}

void AfxTitleBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    if (closeBoxRect().contains(event->position().toPoint())) {
        m_closePressed = true;
    } else {
        m_dragFrom = event->position().toPoint();
        m_dragArmed = true;
    }
}

void AfxTitleBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    m_dragArmed = false;
    if (!m_closePressed) {
        return;
    }
    m_closePressed = false;
    // Like any close box, it closes only when the button is let go over it.
    if (closeBoxRect().contains(event->position().toPoint())) {
        window()->close();
    }
}

void AfxTitleBar::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The compositor moves the window only once the pointer is dragged: a move asked for on a
    // mere click can reach it after the button is up, and it would then take the pointer until
    // the next click.
    if (m_dragArmed && (at - m_dragFrom).manhattanLength() >= QApplication::startDragDistance()) {
        m_dragArmed = false;
        if (QWindow* handle = window()->windowHandle()) {
            handle->startSystemMove();
        }
    }
    const bool hovered = closeBoxRect().contains(at);
    if (hovered != m_closeHovered) {
        m_closeHovered = hovered;
        update();
    }
}

void AfxTitleBar::leaveEvent(QEvent*) {
    if (m_closeHovered) {
        m_closeHovered = false;
        update();
    }
}
