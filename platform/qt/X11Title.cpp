// WM_NAME written as STRING or COMPOUND_TEXT from the UTF-8 title, with no help from the locale.
#include "qt/X11Title.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

void AfxX11Title::keep(QWidget* window) {
    if (qGuiApp && qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        new AfxX11Title(window);
    }
}

AfxX11Title::AfxX11Title(QWidget* window) : QObject(window), m_window(window) {
    window->installEventFilter(this);
    if (window->isVisible()) {
        write();
    }
}

bool AfxX11Title::eventFilter(QObject* watched, QEvent* event) {
    // Qt writes WM_NAME while it makes the native window, more than once, and again whenever
    // the title or its modified mark changes. The window is shown after the first and those
    // events come after the others, so the window manager meets only this write.
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::WindowTitleChange:
        case QEvent::ModifiedChange:
            write();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void AfxX11Title::write() const {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display || !m_window->testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    const auto window = static_cast<Window>(m_window->winId());
    QByteArray title = m_window->windowTitle().toUtf8();
    char* list[] = {title.data()};
    // The standard style gives STRING where Latin-1 holds the title and COMPOUND_TEXT otherwise.
    // Unlike its multibyte sibling, the UTF-8 conversion reads its input as UTF-8 in any locale.
    XTextProperty property{};
    const int status = Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &property);
    if (status >= 0) {
        XSetWMName(display, window, &property);
        XFree(property.value);
    } else {
        // A title that cannot be converted is better missing than garbled: window managers then
        // read _NET_WM_NAME, which Qt always writes in UTF-8.
        XDeleteProperty(display, window, XA_WM_NAME);
    }
    XFlush(display);
}
