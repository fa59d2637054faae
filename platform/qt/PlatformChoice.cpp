// Choosing the window system that Qt is to start, and checking that it answers.
#include "qt/PlatformChoice.h"

#include "qt/Terminal.h"
#include "qt/XServerProbe.h"

#include <QStringList>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

const char* const kHowToFix =
    "set DISPLAY to a running X server or WAYLAND_DISPLAY to a Wayland compositor";
const char* const kHowToChoose =
    "start one, or choose another window system with QT_QPA_PLATFORM (xcb for X, wayland for "
    "Wayland)";
const char* const kHowToBeLetIn =
    "run the program as a user the server lets in, or point XAUTHORITY at the display's "
    "authority file";

bool isWayland(const QString& platform) {
    return platform.startsWith(QLatin1String("wayland"));
}

QStringList platformsIn(const QString& platforms) {
    return platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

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

// What keeps a window system, the X display chosen or a Wayland compositor, from being used;
// nothing when it can be.
struct WindowSystemProblem {
    QString named; // what was tried, as a message that names the window systems tried gives it
    QString line;  // a whole line, for a server that took the connection and cannot be used
    bool refused = false;
    bool any() const { return !named.isEmpty(); }
};

WindowSystemProblem xServerProblem(const QByteArray& display) {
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
WindowSystemProblem problemOf(const QString& platform, const QByteArray& display) {
    if (isWayland(platform)) {
        return {compositorProblem(), QString()};
    }
    return xServerProblem(display);
}

// One line for window systems of which none answers.
QString unreachable(const QStringList& problems, const char* howToFix) {
    return QStringLiteral("cannot reach %1 — %2")
        .arg(problems.join(QStringLiteral(" nor ")), QLatin1String(howToFix));
}

// The X display chosen, as the only window system that would be tried.
QString onlyWindowSystemProblem(const QByteArray& display) {
    if (display.isEmpty()) {
        return QStringLiteral("no display is named — %1").arg(QLatin1String(kHowToFix));
    }
    const WindowSystemProblem xServer = xServerProblem(display);
    if (!xServer.any() || !xServer.line.isEmpty()) {
        return xServer.line;
    }
    if (xServer.refused) {
        return QStringLiteral("cannot use %1 — %2")
            .arg(xServer.named, QLatin1String(kHowToBeLetIn));
    }
    return QStringLiteral("cannot open display '%1' — %2")
        .arg(AfxFromTerminal(display.constData()), QLatin1String(kHowToFix));
}

// Qt tries the platforms named in turn. X and Wayland can be asked first; any other is left to Qt.
QString namedProblem(const AfxPlatformChoice& choice) {
    QStringList problems;
    bool refused = false;
    for (const QString& platform : platformsIn(choice.named)) {
        if (!isWayland(platform) && !platform.startsWith(QLatin1String("xcb"))) {
            return QString();
        }
        const WindowSystemProblem problem = problemOf(platform, choice.display);
        if (!problem.any() || !problem.line.isEmpty()) {
            return problem.line;
        }
        problems << problem.named;
        refused = refused || problem.refused;
    }
    return problems.isEmpty() ? QString()
                              : unreachable(problems, refused ? kHowToBeLetIn : kHowToChoose);
}

} // namespace

AfxPlatformSources AfxPlatformSourcesOfRun(const std::vector<AfxOptionGiven>& options) {
    AfxPlatformSources sources{{},
                               {},
                               qgetenv("QT_QPA_PLATFORM"),
                               qgetenv("DISPLAY"),
                               qgetenv("WAYLAND_DISPLAY"),
                               qgetenv("XDG_SESSION_TYPE")};
    for (const AfxOptionGiven& option : options) {
        if (option.name == "platform") {
            sources.platformOption = QByteArray::fromStdString(option.value);
        } else if (option.name == "display") {
            sources.displayOption = QByteArray::fromStdString(option.value);
        }
    }
    return sources;
}

AfxPlatformChoice AfxChoosePlatform(const AfxPlatformSources& sources) {
    AfxPlatformChoice choice;
    choice.named = QString::fromLocal8Bit(
        sources.platformOption.isEmpty() ? sources.qpaPlatform : sources.platformOption);
    choice.display = sources.displayOption.isEmpty() ? sources.display : sources.displayOption;
    if (choice.named.isEmpty() && !sources.waylandDisplay.isEmpty()) {
        choice.waylandFirst = AfxWaylandFirst::Asked;
    } else if (choice.named.isEmpty() && sources.sessionType == "wayland") {
        choice.waylandFirst = AfxWaylandFirst::Suggested;
    }
    return choice;
}

AfxPlatformCheck AfxCheckPlatform(const AfxPlatformChoice& choice) {
    if (!choice.named.isEmpty()) {
        return {choice.named, namedProblem(choice)};
    }
    const QString onlyX = QStringLiteral("xcb");
    if (choice.waylandFirst == AfxWaylandFirst::No) {
        return {onlyX, onlyWindowSystemProblem(choice.display)};
    }
    // Qt is to try Wayland first and fall back to X; a compositor that does not answer is left
    // out, so that Qt does not warn of it on its way to X.
    const QString compositor = compositorProblem();
    if (compositor.isEmpty()) {
        return {QStringLiteral("wayland;xcb"), QString()};
    }
    if (choice.waylandFirst == AfxWaylandFirst::Suggested) {
        return {onlyX, onlyWindowSystemProblem(choice.display)};
    }
    const WindowSystemProblem xServer = xServerProblem(choice.display);
    if (!xServer.any()) {
        return {onlyX, QString()};
    }
    return {onlyX, xServer.line.isEmpty() ? unreachable({compositor, xServer.named}, kHowToFix)
                                          : xServer.line};
}

bool AfxMayBeWayland(const QString& platforms) {
    const QStringList named = platformsIn(platforms);
    return named.isEmpty() || std::any_of(named.begin(), named.end(), isWayland);
}
