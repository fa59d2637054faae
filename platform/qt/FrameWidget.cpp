// Frame windows in Qt: made from their styles and resources, their widget's events queued as the
// frame's messages, the menu template turned into a Qt menu bar.
#include "qt/FrameWidget.h"

#include "AfxConstants.h"
#include "qt/EventQueue.h"
#include "qt/KeyInput.h"
#include "qt/MenuKeys.h"
#include "qt/QtWindow.h"
#include "qt/ResourceImages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QWindow>

namespace {

Qt::WindowFlags flagsFor(DWORD style) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if ((style & WS_CAPTION) == WS_CAPTION) {
        flags |= Qt::WindowTitleHint;
    }
    if (style & WS_SYSMENU) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (style & WS_MINIMIZEBOX) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (style & WS_MAXIMIZEBOX) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    if (!(style & WS_THICKFRAME)) {
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    }
    return flags;
}

void post(AfxQtWindow* window, UINT message, UINT id = 0) {
    AfxWindowEvent event;
    event.message = message;
    event.nID = id;
    AfxPostWindowEvent(window, event);
}

// Adds the entries from index i on to a menu bar or a menu, up to the one marked MF_END, and
// returns the index after it. A popup's own entries follow it.
template <typename Menu>
std::size_t addEntries(Menu* menu, std::span<const AfxMenuEntry> entries, std::size_t i,
                       AfxQtWindow* window) {
    while (i < entries.size()) {
        const AfxMenuEntry& entry = entries[i++];
        const QString text = QString::fromUtf8(entry.text);
        if (entry.flags & MF_POPUP) {
            i = addEntries(menu->addMenu(text), entries, i, window);
        } else if (entry.id == 0 && text.isEmpty()) {
            menu->addSeparator();
        } else {
            QAction* action = menu->addAction(text);
            action->setData(entry.id);
            const UINT id = entry.id;
            QObject::connect(action, &QAction::triggered, action,
                             [window, id] { post(window, WM_COMMAND, id); });
        }
        if (entry.flags & MF_END) {
            break;
        }
    }
    return i;
}

} // namespace

std::shared_ptr<AfxPlatformWindow> AfxCreateFrameWindow(const AfxFrameWindowParams& params) {
    auto window = std::make_shared<AfxQtWindow>(AfxWindowKind::Frame, nullptr, params.style, 0);
    auto* widget = new AfxFrameWidget(window.get(), flagsFor(params.style));
    const QSize size(params.cx, params.cy);
    if (params.style & WS_THICKFRAME) {
        widget->resize(size);
    } else {
        widget->setFixedSize(size);
    }
    if (params.placed) {
        widget->move(params.x, params.y);
    }
    widget->setWindowTitle(QString::fromUtf8(params.title));
    if (const QIcon icon = AfxDecodeIconGroup(params.icon); !icon.isNull()) {
        widget->setWindowIcon(icon);
    }
    window->setWidget(widget);
    if (params.menu) {
        window->setMenuHeight(AfxMenuBarHeight());
        widget->buildMenuBar(*params.menu, AfxMenuBarHeight());
        AfxMenuKeyGuard::guard(widget);
    }
    widget->watchExposure();
    return window;
}

int AfxMenuBarHeight() {
    static const int height = [] {
        if (!qApp) {
            return 0;
        }
        QMenuBar probe;
        probe.setNativeMenuBar(false);
        probe.addMenu(QString::fromUtf8("游戏(&G)"));
        return probe.sizeHint().height();
    }();
    return height;
}

AfxFrameWidget::AfxFrameWidget(AfxQtWindow* window, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), m_window(window) {}

void AfxFrameWidget::buildMenuBar(const AfxMenuResource& menu, int height) {
    m_menuBar = new QMenuBar(this);
    // A desktop's global menu would take the bar out of the window and change the client area.
    m_menuBar->setNativeMenuBar(false);
    addEntries(m_menuBar, menu.entries, 0, m_window);
    m_menuBar->setGeometry(0, 0, width(), height);
    m_menuBar->setFixedHeight(height);
}

void AfxFrameWidget::watchExposure() {
    winId();
    windowHandle()->installEventFilter(this);
}

bool AfxFrameWidget::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && isEnabled()) {
        post(m_window, WM_SETFOCUS);
    }
    return QWidget::event(event);
}

void AfxFrameWidget::closeEvent(QCloseEvent* event) {
    // The frame decides in its own time: the request waits behind any running handler.
    event->ignore();
    post(m_window, WM_CLOSE);
}

void AfxFrameWidget::keyPressEvent(QKeyEvent* event) {
    if (!AfxQueueTypedText(m_window, event)) {
        QWidget::keyPressEvent(event);
    }
}

void AfxFrameWidget::resizeEvent(QResizeEvent*) {
    if (m_menuBar) {
        m_menuBar->setGeometry(0, 0, width(), m_menuBar->height());
    }
    AfxWindowEvent sized;
    sized.message = WM_SIZE;
    sized.cx = m_window->clientSize().width();
    sized.cy = m_window->clientSize().height();
    AfxPostWindowEvent(m_window, sized);
}

bool AfxFrameWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle() &&
        windowHandle()->isExposed()) {
        m_window->invalidateTree(true);
    }
    return QWidget::eventFilter(watched, event);
}
