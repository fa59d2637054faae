// Frame windows in Qt: made from their properties, their widget's events queued as the frame's
// messages, the menu turned into a Qt menu bar.
#include "qt/FrameWidget.h"

#include "qt/FixedSize.h"
#include "qt/KeyInput.h"
#include "qt/MenuKeys.h"
#include "qt/QtWindow.h"
#include "qt/ResourceImages.h"
#include "qt/TitleBar.h"
#include "qt/WindowFunctions.h"
#include "qt/X11Title.h"
#include "room/EventQueue.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QWindow>

namespace {

Qt::WindowFlags flagsFor(const AfxFrameWindowParams& params) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (params.caption) {
        flags |= Qt::WindowTitleHint;
    }
    if (params.closeBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (params.minimiseBox) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (params.maximiseBox) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    if (!params.resizable) {
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    }
    return flags;
}

// Adds the nodes to a menu bar or a menu, a popup's items to a menu of its own.
template <typename Menu>
void addEntries(Menu* menu, const std::vector<AfxMenuNode>& nodes, AfxQtWindow* window) {
    for (const AfxMenuNode& node : nodes) {
        const QString text = QString::fromUtf8(node.text.c_str());
        if (node.popup) {
            addEntries(menu->addMenu(text), node.items, window);
        } else if (node.separator) {
            menu->addSeparator();
        } else {
            QAction* action = menu->addAction(text);
            action->setData(node.id);
            const UINT id = node.id;
            QObject::connect(action, &QAction::triggered, action,
                             [window, id] { AfxPostCommand(window, id); });
        }
    }
}

} // namespace

std::shared_ptr<AfxPlatformWindow> AfxCreateFrameWindow(const AfxFrameWindowParams& params) {
    auto window = std::make_shared<AfxQtWindow>(AfxWindowKind::Frame, nullptr);
    auto* widget = new AfxFrameWidget(window.get(), flagsFor(params));
    const QSize size(params.cx, params.cy);
    if (params.resizable) {
        widget->resize(size);
    } else {
        AfxFixedSize::keep(widget, size);
    }
    if (params.placed) {
        widget->move(params.x, params.y);
    }
    widget->setWindowTitle(QString::fromUtf8(params.title));
    AfxX11Title::keep(widget);
    if (const QIcon icon = AfxDecodeIconGroup(params.icon); !icon.isNull()) {
        widget->setWindowIcon(icon);
    }
    window->setWidget(widget);
    int top = 0;
    if (params.caption && AfxTitleBar::drawsCaptions()) {
        new AfxTitleBar(widget, params.closeBox);
        top = AfxCaptionHeight();
        window->setCaptionHeight(top);
    }
    if (!params.menuBar.empty()) {
        window->setMenuHeight(AfxMenuBarHeight());
        widget->buildMenuBar(params.menuBar, top, AfxMenuBarHeight());
        AfxMenuKeyGuard::guard(widget);
    }
    widget->watchExposure();
    AfxTellWindowFunctions(widget, {.caption = params.caption,
                                    .closeBox = params.closeBox,
                                    .minimiseBox = params.minimiseBox,
                                    .maximiseBox = params.maximiseBox,
                                    .resizable = params.resizable});
    return window;
}

int AfxMenuBarHeight() {
    // Measured once the application exists, with its font and style; a bar's height does not
    // change in a run. The title holds Latin and Simplified Chinese letters, so the bar is tall
    // enough for either script, whichever face draws it.
    static int height = 0;
    if (height == 0 && qApp) {
        QMenuBar probe;
        probe.setNativeMenuBar(false);
        probe.addMenu(QString::fromUtf8("Ag汉(&A)"));
        height = probe.sizeHint().height();
    }
    return height;
}

AfxFrameWidget::AfxFrameWidget(AfxQtWindow* window, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), m_window(window) {}

void AfxFrameWidget::buildMenuBar(const std::vector<AfxMenuNode>& menu, int top, int height) {
    m_menuBar = new QMenuBar(this);
    // A desktop's global menu would take the bar out of the window and change the client area.
    m_menuBar->setNativeMenuBar(false);
    addEntries(m_menuBar, menu, m_window);
    m_menuBar->setGeometry(0, top, width(), height);
    m_menuBar->setFixedHeight(height);
}

void AfxFrameWidget::watchExposure() {
    winId();
    windowHandle()->installEventFilter(this);
}

bool AfxFrameWidget::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && isEnabled()) {
        AfxPostFocus(m_window);
    } else if (event->type() == QEvent::WindowActivate) {
        bringBackModalDialog();
    }
    return QWidget::event(event);
}

void AfxFrameWidget::bringBackModalDialog() {
    // A compositor may minimise a modal dialog on its own (KWin offers the box on every window,
    // and xdg-shell lets no window decline it), and tells nobody: the frame, still disabled, is
    // then all that can be reached. Activated like that, it hands the activation to the dialog,
    // which the compositor shows again as it activates it.
    // Qt, too, asks the compositor to activate the frame as it takes the activation, and KWin
    // grants only the newest of the requests made at once: the dialog's comes after Qt's.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != this && modal->isVisible()) {
        QMetaObject::invokeMethod(
            modal,
            [modal] {
                modal->raise();
                modal->activateWindow();
            },
            Qt::QueuedConnection);
    }
}

void AfxFrameWidget::closeEvent(QCloseEvent* event) {
    // The frame decides in its own time: the request waits behind any running handler.
    event->ignore();
    AfxPostClose(m_window);
}

void AfxFrameWidget::keyPressEvent(QKeyEvent* event) {
    if (!AfxQueueTypedText(m_window, event)) {
        QWidget::keyPressEvent(event);
    }
}

void AfxFrameWidget::resizeEvent(QResizeEvent*) {
    if (m_menuBar) {
        m_menuBar->setGeometry(0, m_menuBar->y(), width(), m_menuBar->height());
    }
    // A size the compositor imposes for a while is no new layout: the frame keeps its panes.
    if (AfxFixedSize::isImposed(this)) {
        return;
    }
    AfxPostSize(m_window, m_window->clientSize().width(), m_window->clientSize().height());
}

bool AfxFrameWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle() &&
        windowHandle()->isExposed()) {
        m_window->invalidateTree(true);
    }
    return QWidget::eventFilter(watched, event);
}
