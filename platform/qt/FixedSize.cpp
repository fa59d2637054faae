// A fixed window size that survives a compositor's maximise on Wayland.
#include "qt/FixedSize.h"

#include "qt/TitleBar.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>

void AfxFixedSize::keep(QWidget* window, const QSize& size) {
    if (!AfxTitleBar::drawsCaptions()) {
        window->setFixedSize(size);
        return;
    }
    // Qt bounds every size a Wayland compositor configures by the window's least and greatest
    // sizes, so a window fixed that way answers a maximised state at its own size, and the
    // compositor ends the connection for it. Here nothing bounds the size; this object keeps it.
    window->resize(size);
    new AfxFixedSize(window, size);
}

bool AfxFixedSize::isImposed(const QWidget* window) {
    return AfxTitleBar::drawsCaptions() &&
           (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

AfxFixedSize::AfxFixedSize(QWidget* window, const QSize& size)
    : QObject(window), m_window(window), m_size(size) {
    window->installEventFilter(this);
}

bool AfxFixedSize::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window) {
        return QObject::eventFilter(watched, event);
    }
    // Both answers wait for the event loop: Qt delivers a new state before the size that comes
    // with it, and neither is changed while Qt is still handing them out.
    QWidget* window = m_window;
    const bool maximised = window->windowState() & Qt::WindowMaximized;
    if (event->type() == QEvent::WindowStateChange && maximised && !m_askedNormal) {
        m_askedNormal = true;
        QMetaObject::invokeMethod(
            window,
            [window] { window->setWindowState(window->windowState() & ~Qt::WindowMaximized); },
            Qt::QueuedConnection);
    } else if (event->type() == QEvent::Resize) {
        if (window->size() == m_size) {
            m_askedNormal = false;
        } else if (!maximised) {
            // A normal window may decline the size it is offered, and a full-screen one may be
            // smaller than the screen; only a maximised one must fill what it is given. A
            // compositor that offers a normal window another size (mutter does, for a window it
            // tiles) offers it again each time the window gives its own size back, for ever:
            // told now that the window has one size, it stops tiling it, and Qt answers any
            // further offer at that size with one commit.
            if (!m_bounded) {
                m_bounded = true;
                window->setFixedSize(m_size);
            }
            const QSize size = m_size;
            QMetaObject::invokeMethod(
                window,
                [window, size] {
                    if (!(window->windowState() & Qt::WindowMaximized)) {
                        window->resize(size);
                    }
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}
