// Keeps a top-level X11 window's WM_NAME in the encoding the ICCCM asks for, whatever the locale.
#pragma once

#include <QObject>

class QWidget;

class AfxX11Title : public QObject {
public:
    // Qt hands WM_NAME to Xlib as UTF-8 bytes that Xlib reads in the locale's encoding, so under
    // the POSIX locale (a bare system's, a chroot's, a service's) or a GB18030 one a window
    // manager that reads WM_NAME shows the title as mojibake. From now on the window's WM_NAME is
    // written again from the title itself, after Qt's, each time Qt may have written it. Does
    // nothing off X11.
    static void keep(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit AfxX11Title(QWidget* window);
    void write() const;

    QWidget* m_window;
};
