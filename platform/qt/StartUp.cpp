// Starting the window system: the checks that a run can go on, made before Qt starts since Qt
// fails at them with an abort or a window that is never shown, and the application object, whose
// failure to start is told in one line too.
#include "qt/StartUp.h"

#include "qt/Accessibility.h"
#include "qt/DisplayWatch.h"
#include "qt/Fonts.h"
#include "qt/Limits.h"
#include "qt/Memory.h"
#include "qt/PlatformChoice.h"
#include "qt/QtMessages.h"
#include "qt/Terminal.h"
#include "qt/WaylandGlobals.h"

#include <QApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

const char* const kHowToChooseInstalled =
    "choose one that is installed with QT_QPA_PLATFORM (xcb for X, wayland for Wayland)";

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

// What a run needs before the window system starts, checked in this order up to the first that is
// missing, the display last: asking it may take a while, and takes descriptors and memory.
AfxPlatformCheck checkStart(const AfxPlatformChoice& choice) {
    for (QString (*check)() : {scaleProblem, AfxCheckDescriptorLimit, AfxCheckAddressSpace}) {
        if (QString problem = check(); !problem.isEmpty()) {
            return {QString(), problem};
        }
    }
    return AfxCheckPlatform(choice);
}

// Qt's one set of decorations on Wayland draws minimise and maximise boxes on every window,
// whatever its flags say, and maximising a window of fixed size ends the connection. Where Qt may
// choose Wayland, its decorations are turned off, and the room draws its windows' captions itself.
// Only Qt's Wayland plugin reads the setting, and only as it starts.
void leaveDecorationsToTheRoom(const QString& platforms) {
    if (AfxMayBeWayland(platforms)) {
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
    }
}

// Qt reads the platforms to try from QT_QPA_PLATFORM, when the command line names none, and the X
// library its display from DISPLAY, when -display names none; both are set to what was checked,
// so that the window system started is the one that was found to answer.
void tellQt(const AfxPlatformChoice& choice, const QString& platforms) {
    qputenv("QT_QPA_PLATFORM", platforms.toLocal8Bit());
    if (!choice.display.isEmpty()) {
        qputenv("DISPLAY", choice.display);
    }
}

} // namespace

void AfxPrepareApplicationAttributes() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

AfxWindowSystem::AfxWindowSystem(const AfxStartParameters& start, const AfxPlatformChoice& choice,
                                 const QString& platforms) {
    // Desktops tie a window to its launcher by the desktop entry's name: Qt gives the entry's
    // name as the Wayland app_id, and the application's name as the class in the X11 WM_CLASS.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(start.desktopEntry));
    QCoreApplication::setApplicationName(QString::fromUtf8(start.desktopEntry));
    if (QCoreApplication::instance()) {
        return;
    }
    const QString command = QString::fromStdString(start.command);
    // Qt keeps a reference to the argument count for the application's whole life.
    m_argc = start.argc;
    AfxPrepareApplicationAttributes();
    AfxKeepToExistingSessionBus();
    tellQt(choice, platforms);
    leaveDecorationsToTheRoom(platforms);
    m_messages = std::make_unique<AfxQtMessages>(
        QStringLiteral("%1: cannot start the window system '%2' — %3")
            .arg(command, platforms, QLatin1String(kHowToChooseInstalled)));
    m_application = std::make_unique<QApplication>(m_argc, start.argv);
    // A frame buffer that cannot be opened leaves Qt without a screen, and the first window
    // would then fall on none.
    if (QGuiApplication::screens().isEmpty()) {
        AfxSayLine(QStringLiteral("%1: the window system '%2' has no screen — %3")
                       .arg(command, QGuiApplication::platformName(),
                            QLatin1String(kHowToChooseInstalled)));
        std::_Exit(1);
    }
    m_messages->startUpIsOver();
    m_displayWatch = std::make_unique<AfxDisplayWatch>(start.command,
                                                       AfxFromTerminal(choice.display.constData()));
    AfxInstallAccessibleInterfaces();
}

AfxWindowSystem::~AfxWindowSystem() = default;

int AfxWindowSystem::RunEnded(int status) {
    if (!m_application || !AfxOnWayland()) {
        return status;
    }
    // Qt 6.4's Wayland connection has two reading threads, and the main thread prepares reads on
    // behalf of the first. Told to stop just after such a read was prepared, that thread leaves
    // without cancelling it, and the second, woken by the compositor's next event, then waits
    // in wl_display_read_events for that read for ever, while the application's destructor
    // waits for the thread. Nothing of the program is left to lose by then: once the compositor
    // has answered a round trip it has taken every request, the destruction of the windows among them,
    // and once the program's own output is flushed the process can end without Qt's teardown.
    QGuiApplication::sync();
    std::fflush(nullptr);
    std::_Exit(status);
}

std::unique_ptr<AfxRunningWindowSystem> AfxStartWindowSystem(const AfxStartParameters& start) {
    // An allocation that fails is told in one line from here on, whatever the start comes to.
    AfxEndShortOfMemoryOnBadAlloc();
    AfxSetMissingFontAdvice(start.missingFontAdvice);
    const AfxPlatformChoice choice = AfxChoosePlatform(AfxPlatformSourcesOfRun(start.options));
    const AfxPlatformCheck checked = checkStart(choice);
    if (!checked.problem.isEmpty()) {
        AfxSayLine(QString::fromStdString(start.command) + QStringLiteral(": ") + checked.problem);
        return nullptr;
    }
    return std::make_unique<AfxWindowSystem>(start, choice, checked.platforms);
}
