// What the program does when memory runs out, and the address space it checks for before a run:
// short of either, it says so in one line and ends with status 1.
#include "qt/Memory.h"

#include "qt/Terminal.h"

#include <QImage>
#include <QString>

#include <sys/resource.h>

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <new>

namespace {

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

// The run-time library's own handler, for every exception that is not a failed allocation.
std::terminate_handler& previousTerminate() {
    static std::terminate_handler handler = nullptr;
    return handler;
}

QString lineFor(const QString& what) {
    return QStringLiteral("%1: not enough memory: %2")
        .arg(AfxFromTerminal(program_invocation_short_name), what);
}

// Made while memory is plentiful: when an allocation has failed, making the line could fail too.
QByteArray& allocationFailedLine() {
    static QByteArray line;
    return line;
}

[[noreturn]] void endOnBadAlloc() {
    if (const std::exception_ptr thrown = std::current_exception()) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::bad_alloc&) {
            AfxSayTerminalLine(allocationFailedLine());
            std::_Exit(1);
        } catch (...) {
        }
    }
    previousTerminate()();
    std::abort();
}

} // namespace

void AfxEndShortOfMemory(const QString& what) {
    AfxSayLine(lineFor(what));
    std::_Exit(1);
}

void AfxRequireImage(const QImage& image) {
    if (image.isNull()) {
        AfxEndShortOfMemory(QStringLiteral("an image could not be allocated"));
    }
}

void AfxEndShortOfMemoryOnBadAlloc() {
    allocationFailedLine() = AfxToTerminal(lineFor(QStringLiteral("an allocation failed"))) + '\n';
    previousTerminate() = std::set_terminate(endOnBadAlloc);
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
