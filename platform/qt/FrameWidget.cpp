// Frame widget events become the frame's messages; the menu template becomes a Qt menu bar.
#include "qt/FrameWidget.h"

#include "FrameWnd.h"
#include "qt/KeyInput.h"
#include "qt/MessageQueue.h"
#include "qt/WindowImpl.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QWindow>

namespace {

void postCommand(CWnd* wnd, UINT id) {
    AfxMessage msg;
    msg.message = WM_COMMAND;
    msg.nID = id;
    AfxPostMessage(wnd, msg);
}

// Adds the entries from index i on to a menu bar or a menu, up to the one marked MF_END, and
// returns the index after it. A popup's own entries follow it.
template <typename Menu>
std::size_t addEntries(Menu* menu, std::span<const AfxMenuEntry> entries, std::size_t i,
                       CWnd* wnd) {
    while (i < entries.size()) {
        const AfxMenuEntry& entry = entries[i++];
        const QString text = QString::fromUtf8(entry.text);
        if (entry.flags & MF_POPUP) {
            i = addEntries(menu->addMenu(text), entries, i, wnd);
        } else if (entry.id == 0 && text.isEmpty()) {
            menu->addSeparator();
        } else {
            QAction* action = menu->addAction(text);
            action->setData(entry.id);
            const UINT id = entry.id;
            QObject::connect(action, &QAction::triggered, action,
                             [wnd, id] { postCommand(wnd, id); });
        }
        if (entry.flags & MF_END) {
            break;
        }
    }
    return i;
}

} // namespace

AfxFrameWidget::AfxFrameWidget(CWnd* wnd, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), m_wnd(wnd) {}

void AfxFrameWidget::buildMenuBar(const AfxMenuResource& menu, int height) {
    m_menuBar = new QMenuBar(this);
    // A desktop's global menu would take the bar out of the window and change the client area.
    m_menuBar->setNativeMenuBar(false);
    addEntries(m_menuBar, menu.entries, 0, m_wnd);
    m_menuBar->setGeometry(0, 0, width(), height);
    m_menuBar->setFixedHeight(height);
}

void AfxFrameWidget::watchExposure() {
    winId();
    windowHandle()->installEventFilter(this);
}

bool AfxFrameWidget::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && isEnabled()) {
        AfxMessage msg;
        msg.message = WM_SETFOCUS;
        AfxPostMessage(m_wnd, msg);
    }
    return QWidget::event(event);
}

void AfxFrameWidget::closeEvent(QCloseEvent* event) {
    // The frame decides in its own time: the request waits behind any running handler.
    event->ignore();
    AfxMessage msg;
    msg.message = WM_CLOSE;
    AfxPostMessage(m_wnd, msg);
}

void AfxFrameWidget::keyPressEvent(QKeyEvent* event) {
    if (!AfxQueueTypedText(m_wnd, event)) {
        QWidget::keyPressEvent(event);
    }
}

void AfxFrameWidget::resizeEvent(QResizeEvent*) {
    if (m_menuBar) {
        m_menuBar->setGeometry(0, 0, width(), m_menuBar->height());
    }
    static_cast<CFrameWnd*>(m_wnd)->RecalcLayout();
}

bool AfxFrameWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle() &&
        windowHandle()->isExposed()) {
        AfxInvalidateTree(m_wnd, true);
    }
    return QWidget::eventFilter(watched, event);
}
