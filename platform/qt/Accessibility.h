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

// What one window has announced. Its accessible description reads the last text, so that a screen
// reader says it when the window takes the focus. Each announcement is also a new notification, a
// hidden child of the window that assistive technology is told has appeared; a screen reader reads
// a notification as it appears, so this is how a change of what the window shows is spoken. A
// notification is shown only while the window has the keyboard focus: before, the screen reader
// reads the description with the window when the focus comes.
class AfxAnnouncement {
public:
    void announce(QWidget* widget, const QString& text);
    bool made() const { return m_made; }
    const QString& text() const { return m_text; }

private:
    bool m_made = false;
    QString m_text;
    QPointer<QWidget> m_notification; // owned by the window's widget
};
