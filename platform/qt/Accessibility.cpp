// The layer's widgets as assistive technology sees them: frames, child windows and the
// notifications that announce what a window now shows; and the check for a session bus.
#include "qt/Accessibility.h"

#include "qt/ChildWidget.h"
#include "qt/FrameWidget.h"
#include "qt/QtWindow.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>

#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

// A notification is never shown on the screen: it only carries the text it announces. The text
// never changes, so a reader that keeps what it once read of an object is never out of date.
class AfxNotificationWidget : public QWidget {
public:
    AfxNotificationWidget(QWidget* parent, QString text)
        : QWidget(parent), m_text(std::move(text)) {
        // Hidden explicitly, so that showing the window again never shows it.
        hide();
    }
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

// A screen reader says a notification's role, name and description when it appears; the text is
// all in the description, so nothing but the text follows the role.
class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(AfxNotificationWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification), m_widget(widget) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Description ? m_widget->text() : QString();
    }

private:
    AfxNotificationWidget* m_widget;
};

// A child window describes itself with what it announces, once it has announced anything.
class ChildAccessible : public QAccessibleWidget {
public:
    explicit ChildAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Client) {}

    QString text(QAccessible::Text t) const override {
        const AfxQtWindow* window = AfxQtWindow::ofWidget(widget());
        if (t == QAccessible::Description && window && window->announcement().made()) {
            return window->announcement().description(widget()->hasFocus());
        }
        return QAccessibleWidget::text(t);
    }
};

// Desktop applications' main windows are frames to assistive technology, named by their caption;
// Qt would give a plain top-level widget the role of a filler. The name is Qt's: the caption.
class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Window) {}
};

// Qt names the application after its application name, which on this desktop is the desktop
// entry's id, since the window system takes the window's class from it. A screen reader names the
// program as its users know it instead: by the caption of its main window, as the menu entry does.
class ApplicationAccessible : public QAccessibleApplication {
public:
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            for (const QWidget* widget : QApplication::topLevelWidgets()) {
                if (dynamic_cast<const AfxFrameWidget*>(widget)) {
                    return widget->windowTitle();
                }
            }
        }
        return QAccessibleApplication::text(t);
    }
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    if (object == qApp) {
        return new ApplicationAccessible;
    }
    if (auto* notification = dynamic_cast<AfxNotificationWidget*>(object)) {
        return new NotificationAccessible(notification);
    }
    if (auto* child = dynamic_cast<AfxChildWidget*>(object)) {
        return new ChildAccessible(child);
    }
    if (auto* frame = dynamic_cast<AfxFrameWidget*>(object)) {
        return new FrameAccessible(frame);
    }
    return nullptr;
}

// Qt's bridge to the accessibility bus comes up only once the session bus has answered where
// that bus is, and what happens before then is told to nobody: on a loaded machine the main
// window may already be active and the view may have the focus, and a screen reader would never
// hear of either. When the bridge comes up, this tells it what is active and focused then. Qt
// calls the observer before its bridge can send anything, so the telling waits for the next turn
// of the event loop, and is left out when the focus has moved meanwhile: Qt has told that itself.
class AfxAccessibilityCatchUp : public QObject, public QAccessible::ActivationObserver {
public:
    explicit AfxAccessibilityCatchUp(QObject* application) : QObject(application) {
        QObject::connect(qApp, &QApplication::focusChanged, this, [this] { ++m_focusChanges; });
        QAccessible::installActivationObserver(this);
    }
    ~AfxAccessibilityCatchUp() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override {
        if (!active) {
            return;
        }
        const QPointer<QWidget> window = QApplication::activeWindow();
        const QPointer<QWidget> focus = QApplication::focusWidget();
        const int changes = m_focusChanges;
        QMetaObject::invokeMethod(
            this,
            [this, window, focus, changes] {
                if (changes != m_focusChanges || !QAccessible::isActive()) {
                    return;
                }
                if (window && window->isActiveWindow()) {
                    QAccessible::State activated;
                    activated.active = true;
                    QAccessibleStateChangeEvent event(window.data(), activated);
                    QAccessible::updateAccessibility(&event);
                }
                if (focus && focus->hasFocus()) {
                    QAccessibleEvent event(focus.data(), QAccessible::Focus);
                    QAccessible::updateAccessibility(&event);
                }
            },
            Qt::QueuedConnection);
    }

private:
    int m_focusChanges = 0;
};

// The per-user bus of the session, which the D-Bus library finds by itself when no address is
// named: a socket of the user's own in the runtime folder.
bool userBusInRuntimeFolder() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat bus {};
    return !runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &bus) == 0 &&
           S_ISSOCK(bus.st_mode) && bus.st_uid == ::getuid();
}

} // namespace

void AfxKeepToExistingSessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || userBusInRuntimeFolder()) {
        return;
    }
    // An address of no kind the library knows: it refuses it at once instead of starting a bus,
    // and Qt's accessibility, finding no bus, stays off. The program starts no other program, so
    // the address reaches nothing else.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void AfxInstallAccessibleInterfaces() {
    QAccessible::installFactory(interfaceFor);
    new AfxAccessibilityCatchUp(qApp);
}

void AfxAnnouncement::announce(QWidget* widget, const QString& text) {
    m_made = true;
    m_text = text;
    // The notification before goes: a screen reader that has not read it yet reads nothing of a
    // screen that is no longer there.
    delete m_notification.data();
    m_notification = new AfxNotificationWidget(widget, text);
    if (widget->hasFocus()) {
        QAccessibleEvent shown(m_notification.data(), QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}
