// Starting the window system: the check that an X display or a Wayland compositor answers before
// Qt tries it (Qt aborts when it cannot connect), and the application object, whose failure to
// start is told in one line too.
#include "qt/StartUp.h"

#include "qt/Accessibility.h"
#include "qt/Descriptors.h"
#include "qt/DisplayWatch.h"
#include "qt/Memory.h"
#include "qt/Terminal.h"
#include "qt/XServerProbe.h"

#include <QApplication>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// Qt gives no error code, signal or status for the three failures below, only a warning, so they
// are known by the start of its text, word for word as Qt 6.4 (Debian 12's) writes it. A Qt that
// words one differently goes unrecognised: its warning is written like any other and the run
// carries on as Qt leaves it, waiting or blank for ever, except for the program's own images,
// which AfxRequireImage checks itself. reliability.LowMemory sees the thread's warning on every
// run (its case with thread stacks larger than memory); the image warnings come only at some of
// its limits, so a change to those may pass unseen.

// Qt tells of a thread it could not start only with this warning, and then waits for the thread
// for ever: the D-Bus connection's requests are answered on a thread of their own, and the X
// connection is read on another. Short of memory, the window comes up and never paints.
const QLatin1String kThreadNotStarted("QThread::start: Thread creation error");
// Qt tells of an image it could not allocate only with this warning, and hands out a null image
// that nothing can paint on: the view's picture, the title picture and the window's backing
// store alike. Short of memory, the window comes up and stays blank for ever.
const QLatin1String kImageNotMade("QImage: out of memory, returning null image");
// Qt tells of a shared-memory picture of the window it could not map with this warning (12 is
// ENOMEM), and the window then has nothing to paint on either.
const QLatin1String kSegmentNotMapped("failed to mmap segment from X server (12:");

// What of the program could not be made for lack of memory, by Qt's warning; empty for any other
// message.
QString memoryRunOut(const QString& message) {
    if (message.startsWith(kThreadNotStarted)) {
        // Qt adds the system's reason in parentheses.
        return QStringLiteral("a thread could not be started ") +
               message.mid(kThreadNotStarted.size()).trimmed();
    }
    if (message.startsWith(kImageNotMade) || message.startsWith(kSegmentNotMapped)) {
        return QStringLiteral("an image could not be allocated");
    }
    return QString();
}

// The handler that was in place before, put back when the window system ends; Qt's hook is a
// plain function, so it is kept here.
QtMessageHandler& previousHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

// Qt's messages written as Qt writes them, in its format, but like the program's own lines: in
// the terminal's encoding, and never held up by a standard error that nobody reads.
void sayQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    AfxSayLine(qFormatLogMessage(type, context, message));
}

// A thread Qt cannot start or an image it cannot allocate ends the program at once with one
// line, instead of a window that waits or stays blank for ever. Every other message is written
// as Qt would.
void endWhenMemoryRunsOut(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (const QString what = memoryRunOut(message); !what.isEmpty()) {
        AfxEndShortOfMemory(what);
    }
    sayQtMessage(type, context, message);
}

const char* const kHowToFix =
    "set DISPLAY to a running X server or WAYLAND_DISPLAY to a Wayland compositor";
const char* const kHowToChoose =
    "start one, or choose another window system with QT_QPA_PLATFORM (xcb for X, wayland for "
    "Wayland)";
const char* const kHowToBeLetIn =
    "run the program as a user the server lets in, or point XAUTHORITY at the display's "
    "authority file";
const char* const kHowToChooseInstalled =
    "choose one that is installed with QT_QPA_PLATFORM (xcb for X, wayland for Wayland)";

// What an X server that took the connection and cannot be used did, as a whole line; empty for
// one that can be used, or that nothing could be reached at.
QString xServerFault(const QString& display, const AfxXServerProbe& probe) {
    switch (probe.answer) {
    case AfxXServerAnswer::Silent:
        return QStringLiteral("the X display '%1' took the connection but did not answer within "
                              "%2 seconds — its server may be stopped or hung")
            .arg(display)
            .arg(kXServerAnswerSeconds);
    case AfxXServerAnswer::TooFewColours:
        return QStringLiteral("the X display '%1' has a screen of %2 bits, on which nothing can "
                              "be drawn in colour — start its server with a depth of 16 or 24 "
                              "bits")
            .arg(display)
            .arg(probe.depth);
    default:
        return QString();
    }
}

// What keeps a window system, the X server DISPLAY names or a Wayland compositor, from being
// used; nothing when it can be.
struct WindowSystemProblem {
    QString named; // what was tried, as a message that names the window systems tried gives it
    QString line;  // a whole line, for a server that took the connection and cannot be used
    bool refused = false;
    bool any() const { return !named.isEmpty(); }
};

WindowSystemProblem xServerProblem() {
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        return {QStringLiteral("an X display (DISPLAY is not set)"), QString()};
    }
    const QString named = AfxFromTerminal(display.constData());
    const AfxXServerProbe probe = AfxProbeXServer(display);
    switch (probe.answer) {
    case AfxXServerAnswer::Answers:
        return {};
    case AfxXServerAnswer::Refused:
        return {QStringLiteral("the X display '%1', whose server refused the connection (%2)")
                    .arg(named, probe.reason),
                QString(), true};
    case AfxXServerAnswer::Unreachable:
        return {QStringLiteral("the X display '%1'").arg(named), QString()};
    default:
        return {QStringLiteral("the X display '%1'").arg(named), xServerFault(named, probe)};
    }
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
WindowSystemProblem problemOf(const QString& platform) {
    if (platform.startsWith(QLatin1String("wayland"))) {
        return {compositorProblem(), QString()};
    }
    return xServerProblem();
}

// One line for window systems of which none answers.
QString unreachable(const QStringList& problems, const char* howToFix) {
    return QStringLiteral("cannot reach %1 — %2")
        .arg(problems.join(QStringLiteral(" nor ")), QLatin1String(howToFix));
}

// The X server DISPLAY names, as the only window system that would be tried.
QString onlyWindowSystemProblem() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        return QStringLiteral("no display is named — %1").arg(QLatin1String(kHowToFix));
    }
    const WindowSystemProblem xServer = xServerProblem();
    if (!xServer.any() || !xServer.line.isEmpty()) {
        return xServer.line;
    }
    if (xServer.refused) {
        return QStringLiteral("cannot use %1 — %2")
            .arg(xServer.named, QLatin1String(kHowToBeLetIn));
    }
    return QStringLiteral("cannot open display '%1' — %2")
        .arg(AfxFromTerminal(qgetenv("DISPLAY").constData()), QLatin1String(kHowToFix));
}

QString displayProblem() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            return onlyWindowSystemProblem();
        }
        // Qt is to try Wayland first and fall back to X; a compositor that does not answer is
        // left out, so that Qt does not warn of it on its way to X.
        const QString compositor = compositorProblem();
        if (compositor.isEmpty()) {
            qputenv("QT_QPA_PLATFORM", "wayland;xcb");
            return QString();
        }
        const WindowSystemProblem xServer = xServerProblem();
        if (!xServer.any()) {
            qputenv("QT_QPA_PLATFORM", "xcb");
            return QString();
        }
        return xServer.line.isEmpty() ? unreachable({compositor, xServer.named}, kHowToFix)
                                      : xServer.line;
    }
    // Qt tries the platforms named in turn. X and Wayland can be asked first; any other (the
    // offscreen one, a frame buffer, a bogus name) is left to Qt, whose failure the start of the
    // application reports.
    const QStringList platforms =
        qEnvironmentVariable("QT_QPA_PLATFORM").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QStringList problems;
    bool refused = false;
    for (const QString& platform : platforms) {
        if (!platform.startsWith(QLatin1String("wayland")) &&
            !platform.startsWith(QLatin1String("xcb"))) {
            return QString();
        }
        const WindowSystemProblem problem = problemOf(platform);
        if (!problem.any() || !problem.line.isEmpty()) {
            return problem.line;
        }
        problems << problem.named;
        refused = refused || problem.refused;
    }
    return problems.isEmpty() ? QString()
                              : unreachable(problems, refused ? kHowToBeLetIn : kHowToChoose);
}

// Qt's scale factors, when one of them is a number no window can be drawn at: zero, below zero,
// not a number or infinite. Qt takes any number it can read there and makes the window 1 × 1
// pixels or none, never shown; what it cannot read it passes over. QT_SCREEN_SCALE_FACTORS holds
// factors parted by ';', each alone or after a screen's name and '='.
QString scaleProblem() {
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
        const QByteArray value = qgetenv(name);
        for (const QByteArray& entry : value.split(';')) {
            bool number = false;
            const double factor = entry.mid(entry.indexOf('=') + 1).toDouble(&number);
            if (number && !(std::isfinite(factor) && factor > 0)) {
                return QStringLiteral("%1 is '%2', which is no scale a window can be drawn at — "
                                      "give a number above 0, such as 1 or 2, or unset it")
                    .arg(QLatin1String(name), AfxFromTerminal(value.constData()));
            }
        }
    }
    return QString();
}

// A text of a message's context, which Qt may leave out (null) and which Qt's format tells apart
// from an empty one.
using ContextText = std::optional<std::string>;

ContextText keep(const char* text) {
    return text ? ContextText(text) : std::nullopt;
}

const char* given(const ContextText& text) {
    return text ? text->c_str() : nullptr;
}

// What Qt says while the application object is made, held back until it is known whether the
// window system started.
struct HeldMessage {
    QtMsgType type;
    ContextText file, function, category;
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
    if (!memoryRunOut(text).isEmpty()) {
        endWhenMemoryRunsOut(type, context, text);
    }
    std::unique_lock<std::mutex> lock(start.guard);
    if (start.released) {
        lock.unlock();
        start.previous(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("xcb"));
        AfxSayLine(QStringLiteral("%1: cannot start the window system '%2' — %3")
                       .arg(QString::fromStdString(start.command), platform,
                            QLatin1String(kHowToChooseInstalled)));
        std::_Exit(1);
    }
    start.held.push_back({type, keep(context.file), keep(context.function), keep(context.category),
                          context.line, text});
}

// Qt's one set of decorations on Wayland draws minimise and maximise boxes on every window,
// whatever its flags say, and maximising a window of fixed size ends the connection. Where Qt may
// choose Wayland, its decorations are turned off, and the room draws its windows' captions itself.
// Only Qt's Wayland plugin reads the setting, and only as it starts.
void leaveDecorationsToTheRoom() {
    const QStringList platforms =
        qEnvironmentVariable("QT_QPA_PLATFORM").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const bool mayBeWayland = platforms.isEmpty() ||
                              std::any_of(platforms.begin(), platforms.end(), [](const QString& p) {
                                  return p.startsWith(QLatin1String("wayland"));
                              });
    if (mayBeWayland) {
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
    }
}

} // namespace

void AfxPrepareProcess() {
    AfxKeepStandardDescriptorsOpen();
    AfxUseTerminalLocale();
    // A write to a pipe or socket whose other end has gone fails with EPIPE and raises SIGPIPE,
    // which would end the program with no word. The X library writes to the display connection
    // before it may have read that the server went away, so a lost display could end the program
    // by the signal instead of by the line that says so. Every writer of the program (the
    // display connection, the trace, the terminal's lines) handles EPIPE itself.
    std::signal(SIGPIPE, SIG_IGN);
    AfxEndShortOfMemoryOnBadAlloc();
}

void AfxSayProblem(const std::string& command, const std::string& problem) {
    AfxSayLine(QString::fromStdString(command + ": " + problem));
}

bool AfxCheckStart(const std::string& command) {
    QString problem = scaleProblem();
    if (problem.isEmpty()) {
        problem = AfxCheckDescriptorLimit();
    }
    if (problem.isEmpty()) {
        problem = AfxCheckAddressSpace();
    }
    if (problem.isEmpty()) {
        problem = displayProblem();
    }
    if (!problem.isEmpty()) {
        AfxSayProblem(command, problem.toStdString());
    }
    return problem.isEmpty();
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
        leaveDecorationsToTheRoom();
        // A thread that cannot be started, or an image that cannot be allocated, is told at once
        // for the application's whole life: the X connection's reader starts as the application
        // is made, the D-Bus connection's later, and the images come with the first paint.
        previousHandler() = qInstallMessageHandler(endWhenMemoryRunsOut);
        StartMessages& start = startMessages();
        start.command = command;
        start.released = false;
        start.previous = qInstallMessageHandler(holdStartMessage);
        m_application = std::make_unique<QApplication>(m_argc, argv);
        // A frame buffer that cannot be opened leaves Qt without a screen, and the first window
        // would then fall on none.
        if (QGuiApplication::screens().isEmpty()) {
            AfxSayProblem(command, QStringLiteral("the window system '%1' has no screen — %2")
                                       .arg(QGuiApplication::platformName(),
                                            QLatin1String(kHowToChooseInstalled))
                                       .toStdString());
            std::_Exit(1);
        }
        {
            // The window system has started: what Qt said on the way is said after all, and
            // from now on at once.
            const std::lock_guard<std::mutex> lock(start.guard);
            for (const HeldMessage& held : start.held) {
                const QMessageLogContext context(given(held.file), held.line, given(held.function),
                                                 given(held.category));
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
