// Writes the event trace to the file named by ZENKARO_TRACE, with a monotonic clock in
// microseconds.
#include "qt/Trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Opened once, on the first event; stays null (and the trace free) when the variable is unset.
std::FILE* traceFile() {
    static std::FILE* file = [] {
        const char* path = std::getenv("ZENKARO_TRACE");
        std::FILE* f = (path && *path) ? std::fopen(path, "w") : nullptr;
        if (f) {
            // Line buffering keeps every event in the file even when the program is killed.
            std::setvbuf(f, nullptr, _IOLBF, 0);
        }
        return f;
    }();
    return file;
}

long long microsecondsNow() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

void AfxTrace(const char* event, const char* detail) {
    std::FILE* f = traceFile();
    if (!f) {
        return;
    }
    if (detail) {
        std::fprintf(f, "%lld %s %s\n", microsecondsNow(), event, detail);
    } else {
        std::fprintf(f, "%lld %s\n", microsecondsNow(), event);
    }
}

void AfxTrace(const char* event, long value) {
    if (!traceFile()) {
        return;
    }
    AfxTrace(event, std::to_string(value).c_str());
}
