// What the program does when memory runs out: it says so in one line and ends with status 1.
#include "qt/Memory.h"

#include "posix/Terminal.h"
#include "qt/Terminal.h"

#include <QImage>
#include <QString>

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>

namespace {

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
std::string& allocationFailedLine() {
    static std::string line;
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
    allocationFailedLine() =
        AfxToTerminal(lineFor(QStringLiteral("an allocation failed"))).toStdString() + '\n';
    // Each start of the window system asks for it; the run-time library's handler is kept once.
    if (std::get_terminate() != endOnBadAlloc) {
        previousTerminate() = std::set_terminate(endOnBadAlloc);
    }
}
