// Asks the X server for a connection in a child process that reports back through a pipe: what
// the X library said, then one line with the outcome and the screen's depth and kind of colour.
#include "qt/XServerProbe.h"

#include <QList>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <string>

namespace {

// The depth and kind of colour of the screen the connection chose, as "ok DEPTH CLASS".
std::string describeScreen(xcb_connection_t* connection, int screenNumber) {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        return "ok 0 0";
    }
    const xcb_screen_t* screen = screens.data;
    int visualClass = 0;
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem > 0;
         xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == screen->root_visual) {
                visualClass = visuals.data->_class;
            }
        }
    }
    return "ok " + std::to_string(screen->root_depth) + ' ' + std::to_string(visualClass);
}

// Connects and disconnects: "failed", or the screen as describeScreen gives it.
std::string connectOnce(const QByteArray& display) {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(display.constData(), &screenNumber);
    const std::string outcome = xcb_connection_has_error(connection)
                                    ? std::string("failed")
                                    : describeScreen(connection, screenNumber);
    xcb_disconnect(connection);
    return outcome;
}

// In the child: connects with standard error on the pipe, reports and ends without running any
// of the parent's exit handlers.
[[noreturn]] void probeInChild(const QByteArray& display, int report) {
    ::dup2(report, STDERR_FILENO);
    const std::string line = '\n' + connectOnce(display) + '\n';
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
    ::_exit(0);
}

// Reads everything the child writes until it ends, or until the deadline; false at the deadline.
bool readReport(int report, QByteArray* text) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(kXServerAnswerSeconds);
    char buffer[512];
    for (;;) {
        const auto remaining =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (remaining.count() <= 0) {
            return false;
        }
        pollfd ready{report, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(remaining.count())) <= 0) {
            continue;
        }
        const ssize_t got = ::read(report, buffer, sizeof buffer);
        if (got == 0) {
            return true;
        }
        if (got > 0) {
            text->append(buffer, got);
        } else if (errno != EINTR) {
            return true;
        }
    }
}

AfxXServerProbe parseReport(const QByteArray& text) {
    AfxXServerProbe probe;
    const QByteArray trimmed = text.trimmed();
    const qsizetype lastBreak = trimmed.lastIndexOf('\n');
    const QByteArray outcome = trimmed.mid(lastBreak + 1);
    const QString said =
        QString::fromLocal8Bit(lastBreak < 0 ? QByteArray() : trimmed.left(lastBreak)).simplified();
    if (!outcome.startsWith("ok ")) {
        probe.answer = said.isEmpty() ? AfxXServerAnswer::Unreachable : AfxXServerAnswer::Refused;
        probe.reason = said;
        return probe;
    }
    const QList<QByteArray> fields = outcome.split(' ');
    probe.depth = fields.value(1).toInt();
    const int visualClass = fields.value(2).toInt();
    // Qt's X11 windows are drawn in true or direct colour of 15 bits or more; in fewer bits, or
    // through a colour map, nothing painted reaches the screen.
    const bool drawable = probe.depth >= 15 && (visualClass == XCB_VISUAL_CLASS_TRUE_COLOR ||
                                                visualClass == XCB_VISUAL_CLASS_DIRECT_COLOR);
    probe.answer = drawable ? AfxXServerAnswer::Answers : AfxXServerAnswer::TooFewColours;
    return probe;
}

} // namespace

AfxXServerProbe AfxProbeXServer(const QByteArray& display) {
    // Without a child there is nothing to bound the wait with; Qt is left to try the server.
    AfxXServerProbe untried;
    untried.answer = AfxXServerAnswer::Answers;
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        return untried;
    }
    pid_t child = ::fork();
    // A machine short of processes for a moment may have one a little later.
    for (int attempt = 0; child < 0 && errno == EAGAIN && attempt < 10; ++attempt) {
        ::usleep(100'000);
        child = ::fork();
    }
    if (child == 0) {
        ::close(pipe[0]);
        probeInChild(display, pipe[1]);
    }
    ::close(pipe[1]);
    if (child < 0) {
        ::close(pipe[0]);
        return untried;
    }
    QByteArray text;
    const bool ended = readReport(pipe[0], &text);
    ::close(pipe[0]);
    if (!ended) {
        ::kill(child, SIGKILL);
    }
    ::waitpid(child, nullptr, 0);
    if (!ended) {
        AfxXServerProbe silent;
        silent.answer = AfxXServerAnswer::Silent;
        return silent;
    }
    return parseReport(text);
}
