// Starting the window system: the command line (--help and --version, nothing else), the check
// that a display answers before Qt tries it (Qt aborts when it cannot connect), and the
// application object.
#include "qt/StartUp.h"

#include "qt/Accessibility.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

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

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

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

std::string AfxCommandName(int argc, char** argv, const char* fallback) {
    if (argc <= 0) {
        return fallback;
    }
    return QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toLocal8Bit().toStdString();
}

std::optional<int> AfxHandleCommandLine(int argc, char** argv, const char* programName,
                                        const char* version, const char* summary) {
    const QStringList arguments = argumentsOf(argc, argv);
    const QString name = QString::fromUtf8(programName);
    // Usage lines and errors name the command as it was typed, the way other commands do.
    const QString command = arguments.isEmpty() ? name : QFileInfo(arguments.first()).fileName();
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(QString::fromUtf8(version));
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(summary));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const bool understood = parser.parse(arguments);
    // The parser also accepts --help-all, which would tell of Qt's options; ours are all there are.
    if (understood && (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))) {
        // Before the application exists the parser cannot know the program's name itself.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), command);
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (understood && parser.isSet(versionOption)) {
        std::printf("%s %s\n", programName, version);
        return 0;
    }
    QString error = parser.errorText();
    if (understood && !parser.positionalArguments().isEmpty()) {
        error =
            QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().first());
    }
    if (!error.isEmpty()) {
        const QByteArray commandText = command.toLocal8Bit();
        std::fprintf(stderr, "%s: %s Try '%s --help'.\n", commandText.constData(),
                     error.toLocal8Bit().constData(), commandText.constData());
        return 2;
    }
    return std::nullopt;
}

std::string AfxCheckDisplay() {
    return displayProblem().toLocal8Bit().toStdString();
}

void AfxPrepareApplicationAttributes() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

AfxWindowSystem::AfxWindowSystem(int argc, char** argv) {
    // Qt keeps a reference to the argument count for the application's whole life.
    static int qtArgc = argc;
    if (!QCoreApplication::instance()) {
        AfxPrepareApplicationAttributes();
        AfxKeepToExistingSessionBus();
        // The application object starts the X connection's reader thread as it is made.
        previousHandler() = qInstallMessageHandler(endWhenAThreadCannotStart);
        m_application = std::make_unique<QApplication>(qtArgc, argv);
        AfxInstallAccessibleInterfaces();
    }
}

AfxWindowSystem::~AfxWindowSystem() {
    if (m_application) {
        m_application.reset();
        qInstallMessageHandler(previousHandler());
    }
}

void AfxWindowSystem::setApplicationName(const char* name) {
    QCoreApplication::setApplicationName(QString::fromUtf8(name));
}
