// What assistive technology learns of the layer's windows: frames as the desktop's frames, and
// what a window announces; and whether Qt's accessibility may look for a session bus at all.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

// Qt's accessibility asks the session bus for the accessibility bus as soon as anything of the
// user interface changes, and the D-Bus library starts a session bus of its own (dbus-launch,
// which outlives the program and writes into the home folder) when none is there. Called before
// the application object exists, this leaves accessibility off, without a word, when no session
// bus is there to ask; wherever one is, nothing changes.
void AfxKeepToExistingSessionBus();

// Has Qt describe the layer's widgets with their own accessible interfaces. Called once the
// application object exists, so that these come before the ones Qt's widgets bring.
void AfxInstallAccessibleInterfaces();

// What one window has announced. Each announcement is a new notification, a hidden child of the
// window that assistive technology is told has appeared, while the window has the keyboard focus:
// a screen reader reads a notification as it appears, so this is how a change of what the window
// shows is spoken. The window's accessible description reads what it says, so that a screen reader
// says it with the window when the window takes the focus.
class AfxAnnouncement {
public:
    void announce(QWidget* widget, const QString& text);
    // The window has taken the keyboard focus.
    void focusTaken() { m_textAtFocus = m_text; }

    bool made() const { return m_made; }
    // The last text announced.
    const QString& text() const { return m_text; }
    // What the description reads. A screen reader may ask for it only after the window has
    // announced something new since the focus came, which it hears as a notification too; so
    // while the window has the focus, the description stays what the window said then.
    const QString& description(bool focused) const { return focused ? m_textAtFocus : m_text; }

private:
    bool m_made = false;
    QString m_text;
    QString m_textAtFocus;
    QPointer<QWidget> m_notification; // owned by the window's widget
};
