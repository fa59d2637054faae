// Starting the window system: the check that an X display or a Wayland compositor answers before
// Qt tries it (Qt aborts when it cannot connect), and the application object, whose failure to
// start is told in one line too.
#include "qt/StartUp.h"

#include "qt/Accessibility.h"
#include "qt/DisplayWatch.h"

#include <QApplication>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

// Qt tells of a thread it could not start only with this warning, and then waits for the thread
// for ever: the D-Bus connection's requests are answered on a thread of their own, and the X
// connection is read on another. Short of memory, the window comes up and never paints.
const QLatin1String kThreadNotStarted("QThread::start: Thread creation error");

// The handler that was in place before; Qt's hook is a plain function, so it is kept here.
QtMessageHandler& previousHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

// A thread Qt cannot start ends the program at once with one line, instead of a window that
// waits for ever. Every other message goes on as before.
void endWhenAThreadCannotStart(QtMsgType type, const QMessageLogContext& context,
                               const QString& message) {
    if (message.startsWith(kThreadNotStarted)) {
        // Qt adds the system's reason in parentheses.
        const QString reason = message.mid(kThreadNotStarted.size()).trimmed();
        std::fprintf(stderr, "%s: not enough memory: a thread could not be started %s\n",
                     program_invocation_short_name, reason.toLocal8Bit().constData());
        std::fflush(stderr);
        // The application is half made; nothing of it may be destroyed on the way out.
        std::_Exit(1);
    }
    if (previousHandler()) {
        previousHandler()(type, context, message);
    }
}

const char* const kHowToFix =
    "set DISPLAY to a running X server or WAYLAND_DISPLAY to a Wayland compositor";
const char* const kHowToChoose =
    "start one, or choose another window system with QT_QPA_PLATFORM (xcb for X, wayland for "
    "Wayland)";
const char* const kHowToChooseInstalled =
    "choose one that is installed with QT_QPA_PLATFORM (xcb for X, wayland for Wayland)";

// Whether the X server that DISPLAY names answers.
bool xServerAnswers(const QByteArray& display) {
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    return !failed;
}

// The X server that would be tried, when it does not answer: what it is, for a message.
QString xServerProblem() {
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        return QStringLiteral("an X display (DISPLAY is not set)");
    }
    return xServerAnswers(display)
               ? QString()
               : QStringLiteral("the X display '%1'").arg(QString::fromLocal8Bit(display));
}

// The Wayland compositor that would be tried, when it does not answer. It is found as the
// Wayland client library finds it: a connection already handed over in WAYLAND_SOCKET, or the
// socket WAYLAND_DISPLAY names ("wayland-0" when unset), in XDG_RUNTIME_DIR unless it is a path.
QString compositorProblem() {
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) {
        return QString();
    }
    QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty()) {
        name = "wayland-0";
    }
    const QString named =
        QStringLiteral("the Wayland compositor '%1'").arg(QString::fromLocal8Bit(name));
    QByteArray path = name;
    if (!name.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty()) {
            return named + QStringLiteral(" (XDG_RUNTIME_DIR is not set)");
        }
        path = runtime + '/' + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) {
        return named;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool answers =
        socket >= 0 &&
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    if (socket >= 0) {
        ::close(socket);
    }
    return answers ? QString() : named;
}

// What keeps one of the platforms that can be asked first, Wayland or X, from starting.
QString problemOf(const QString& platform) {
    return platform.startsWith(QLatin1String("wayland")) ? compositorProblem() : xServerProblem();
}

// One line for window systems of which none answers.
QString unreachable(const QStringList& problems, const char* howToFix) {
    return QStringLiteral("cannot reach %1 — %2")
        .arg(problems.join(QStringLiteral(" nor ")), QLatin1String(howToFix));
}

QString displayProblem() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            const QByteArray display = qgetenv("DISPLAY");
            if (display.isEmpty()) {
                return QStringLiteral("no display is named — %1").arg(QLatin1String(kHowToFix));
            }
            if (!xServerAnswers(display)) {
                return QStringLiteral("cannot open display '%1' — %2")
                    .arg(QString::fromLocal8Bit(display), QLatin1String(kHowToFix));
            }
            return QString();
        }
        // Qt is to try Wayland first and fall back to X; a compositor that does not answer is
        // left out, so that Qt does not warn of it on its way to X.
        const QString compositor = compositorProblem();
        if (compositor.isEmpty()) {
            qputenv("QT_QPA_PLATFORM", "wayland;xcb");
            return QString();
        }
        const QString xServer = xServerProblem();
        if (xServer.isEmpty()) {
            qputenv("QT_QPA_PLATFORM", "xcb");
            return QString();
        }
        return unreachable({compositor, xServer}, kHowToFix);
    }
    // Qt tries the platforms named in turn. X and Wayland can be asked first; any other (the
    // offscreen one, a frame buffer, a bogus name) is left to Qt, whose failure the start of the
    // application reports.
    const QStringList platforms =
        qEnvironmentVariable("QT_QPA_PLATFORM").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QStringList problems;
    for (const QString& platform : platforms) {
        if (!platform.startsWith(QLatin1String("wayland")) &&
            !platform.startsWith(QLatin1String("xcb"))) {
            return QString();
        }
        const QString problem = problemOf(platform);
        if (problem.isEmpty()) {
            return QString();
        }
        problems << problem;
    }
    return problems.isEmpty() ? QString() : unreachable(problems, kHowToChoose);
}

// What Qt says while the application object is made, held back until it is known whether the
// window system started.
struct HeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

struct StartMessages {
    std::string command;
    QtMessageHandler previous = nullptr;
    std::mutex guard;
    std::vector<HeldMessage> held;
    // Set once what was held has been said: a message that comes later, from another thread that
    // found this handler still in place, is said at once instead of being held for ever.
    bool released = false;
};

StartMessages& startMessages() {
    static StartMessages messages;
    return messages;
}

// When Qt cannot start the window system named (an unknown name, a plugin that fails), it says
// so in lines of its own and aborts. One line of the program's says which one instead, and the
// program ends with status 1; what Qt had said before is left out with it.
void holdStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    StartMessages& start = startMessages();
    if (text.startsWith(kThreadNotStarted)) {
        endWhenAThreadCannotStart(type, context, text);
    }
    std::unique_lock<std::mutex> lock(start.guard);
    if (start.released) {
        lock.unlock();
        start.previous(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("xcb"));
        std::fprintf(stderr, "%s: cannot start the window system '%s' — %s\n",
                     start.command.c_str(), platform.toLocal8Bit().constData(),
                     kHowToChooseInstalled);
        std::_Exit(1);
    }
    start.held.push_back({type, context.file ? context.file : "",
                          context.function ? context.function : "",
                          context.category ? context.category : "", context.line, text});
}

} // namespace

std::string AfxCheckDisplay() {
    return displayProblem().toLocal8Bit().toStdString();
}

void AfxPrepareApplicationAttributes() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

AfxWindowSystem::AfxWindowSystem(int argc, char** argv, const char* desktopEntry,
                                 const std::string& command) {
    // Desktops tie a window to its launcher by the desktop entry's name: Qt gives the entry's
    // name as the Wayland app_id, and the application's name as the class in the X11 WM_CLASS.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopEntry));
    QCoreApplication::setApplicationName(QString::fromUtf8(desktopEntry));
    if (!QCoreApplication::instance()) {
        // Qt keeps a reference to the argument count for the application's whole life.
        m_argc = argc;
        AfxPrepareApplicationAttributes();
        AfxKeepToExistingSessionBus();
        // A thread that cannot be started is told at once for the application's whole life: the
        // X connection's reader starts as the application is made, the D-Bus connection's later.
        previousHandler() = qInstallMessageHandler(endWhenAThreadCannotStart);
        StartMessages& start = startMessages();
        start.command = command;
        start.released = false;
        start.previous = qInstallMessageHandler(holdStartMessage);
        m_application = std::make_unique<QApplication>(m_argc, argv);
        {
            // The window system has started: what Qt said on the way is said after all, and
            // from now on at once.
            const std::lock_guard<std::mutex> lock(start.guard);
            for (const HeldMessage& held : start.held) {
                const QMessageLogContext context(held.file.c_str(), held.line,
                                                 held.function.c_str(), held.category.c_str());
                start.previous(held.type, context, held.text);
            }
            start.held.clear();
            start.released = true;
        }
        qInstallMessageHandler(start.previous);
        m_displayWatch = std::make_unique<AfxDisplayWatch>(command);
        AfxInstallAccessibleInterfaces();
    }
}

AfxWindowSystem::~AfxWindowSystem() {
    if (m_application) {
        m_displayWatch.reset();
        m_application.reset();
        qInstallMessageHandler(previousHandler());
    }
}

std::unique_ptr<AfxRunningWindowSystem>
AfxStartWindowSystem(int argc, char** argv, const char* desktopEntry, const std::string& command) {
    return std::make_unique<AfxWindowSystem>(argc, argv, desktopEntry, command);
}
