// The limits of the process that a run needs: enough file descriptors, raised when the program
// may raise them, and enough address space. Short of either, a run would fail in ways it cannot
// tell, so it is refused at the start in one line.
#include "qt/Limits.h"

#include <sys/resource.h>

namespace {

// A run keeps about ten descriptors open at once: the standard three, the display connection,
// the event loops' wake-up descriptors and the session bus; loading plugins, fonts and input
// methods opens a few more for a moment. Short of them, GLib ends the program when it cannot
// make a wake-up descriptor, and Qt's X connection waits for ever on a reply its reader thread
// could not be set up to take. This leaves room for input methods and accessibility.
constexpr rlim_t kDescriptorsNeeded = 64;

// A run's address space peaks at about 310 MiB when nothing limits it, most of it the heaps that
// the C library reserves for each thread. Under a lower limit the C library makes do with less,
// and a run can work in as little as 110 MiB; but at some limits up to about 160 MiB the libraries
// under Qt meet an allocation they cannot survive, and which limits those are changes from run to
// run: the session bus's library retries a failed one for ever while it authenticates, and GLib
// aborts. They say nothing first, so the program refuses any limit below a figure well clear of
// that, before any of them runs; the rest leaves room for what another desktop loads more: input
// methods, a larger accessibility bridge, more fonts.
constexpr rlim_t kAddressSpaceNeeded = rlim_t{256} << 20;
constexpr rlim_t kMiB = rlim_t{1} << 20;

} // namespace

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

QString AfxCheckAddressSpace() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur >= kAddressSpaceNeeded) {
        return {};
    }
    return QStringLiteral("not enough memory: the address space is limited to %1 MiB and a run "
                          "needs %2 MiB — raise it with 'ulimit -v %3'")
        .arg(limit.rlim_cur / kMiB)
        .arg(kAddressSpaceNeeded / kMiB)
        .arg(kAddressSpaceNeeded / 1024);
}
