// The process's file descriptors: standard input, output and error found closed are opened on
// /dev/null, and a limit too low for a run is raised or told in one line.
#include "qt/Descriptors.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

namespace {

// A run keeps about ten descriptors open at once: the standard three, the display connection,
// the event loops' wake-up descriptors and the session bus; loading plugins, fonts and input
// methods opens a few more for a moment. Short of them, GLib ends the program when it cannot
// make a wake-up descriptor, and Qt's X connection waits for ever on a reply its reader thread
// could not be set up to take. This leaves room for input methods and accessibility.
constexpr rlim_t kDescriptorsNeeded = 64;

} // namespace

void AfxKeepStandardDescriptorsOpen() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) {
            continue;
        }
        // The lower ones are open by now, so /dev/null takes this number.
        const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

QString AfxCheckDescriptorLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= kDescriptorsNeeded) {
        return {};
    }
    const rlimit raised{kDescriptorsNeeded, limit.rlim_max};
    if (limit.rlim_max >= kDescriptorsNeeded && ::setrlimit(RLIMIT_NOFILE, &raised) == 0) {
        return {};
    }
    return QStringLiteral("too few file descriptors: a run needs %1 and the limit allows %2 — "
                          "raise it with 'ulimit -n %1'")
        .arg(kDescriptorsNeeded)
        .arg(limit.rlim_max < kDescriptorsNeeded ? limit.rlim_max : limit.rlim_cur);
}
