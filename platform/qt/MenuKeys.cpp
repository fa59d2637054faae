// Dropping the Alt presses that a menu's shortcut overtook, so that they do not close the menu.
#include "qt/MenuKeys.h"

#include <QKeyEvent>
#include <QMenu>
#include <QWidget>
#include <QWindow>

#include <algorithm>

AfxMenuKeyGuard::AfxMenuKeyGuard(QWidget* frame) : QObject(frame) {}

void AfxMenuKeyGuard::guard(QWidget* frame) {
    auto* guard = new AfxMenuKeyGuard(frame);
    frame->winId();
    frame->windowHandle()->installEventFilter(guard);
    for (QMenu* menu : frame->findChildren<QMenu*>()) {
        menu->installEventFilter(guard);
    }
}

// A key typed in the frame reaches its window twice: first the window system's check for a
// shortcut, at once, then the press itself, at once or once the registry has answered.
bool AfxMenuKeyGuard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Show && qobject_cast<QMenu*>(watched)) {
        m_stale = m_typed;
        return false;
    }
    const bool altKey = (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) &&
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt;
    if (!altKey || !qobject_cast<QWindow*>(watched)) {
        return false;
    }
    if (type == QEvent::ShortcutOverride) {
        // A held press that is delivered later is checked again on its way; it is no new key.
        if (event->spontaneous()) {
            ++m_typed;
        }
        return false;
    }
    m_typed = std::max(0, m_typed - 1);
    if (m_stale > 0) {
        --m_stale;
        return true;
    }
    return false;
}
