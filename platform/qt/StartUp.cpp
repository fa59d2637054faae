// Starting the window system: the check that a display answers before Qt tries it (Qt aborts
// when it cannot connect), and the application object.
#include "qt/StartUp.h"

#include <QApplication>

#include <xcb/xcb.h>

#include <cstdio>

namespace {

const char* const kHowToFix =
    "set DISPLAY to a running X server or WAYLAND_DISPLAY to a Wayland compositor";

QString xServerProblem() {
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        return QStringLiteral("no display is named — %1").arg(QLatin1String(kHowToFix));
    }
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed) {
        return QStringLiteral("cannot open display '%1' — %2")
            .arg(QString::fromLocal8Bit(display), QLatin1String(kHowToFix));
    }
    return QString();
}

QString displayProblem() {
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (wayland) {
            // Qt tries Wayland first and falls back to X when the compositor refuses.
            qputenv("QT_QPA_PLATFORM", "wayland;xcb");
            return QString();
        }
        return xServerProblem();
    }
    // Of the platforms named, the first one that can be tried decides.
    const QStringList platforms =
        qEnvironmentVariable("QT_QPA_PLATFORM").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& platform : platforms) {
        if (platform.startsWith(QLatin1String("wayland"))) {
            if (wayland) {
                return QString();
            }
            continue;
        }
        return platform.startsWith(QLatin1String("xcb")) ? xServerProblem() : QString();
    }
    return QString();
}

} // namespace

std::string AfxCheckDisplay() {
    return displayProblem().toLocal8Bit().toStdString();
}

void AfxPrepareApplicationAttributes() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

AfxWindowSystem::AfxWindowSystem(int argc, char** argv, const char* desktopEntry) {
    // Desktops tie a window to its launcher by the desktop entry's name: Qt gives the entry's
    // name as the Wayland app_id, and the application's name as the class in the X11 WM_CLASS.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopEntry));
    QCoreApplication::setApplicationName(QString::fromUtf8(desktopEntry));
    // Qt keeps a reference to the argument count for the application's whole life.
    static int qtArgc = argc;
    if (!QCoreApplication::instance()) {
        AfxPrepareApplicationAttributes();
        m_application = std::make_unique<QApplication>(qtArgc, argv);
    }
}

AfxWindowSystem::~AfxWindowSystem() = default;
