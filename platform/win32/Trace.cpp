// Writes the event trace to the file named by ZENKARO_TRACE, with a monotonic clock in
// microseconds, one line at a time. When the file cannot be opened or written, one line says so
// and the program goes on without it.
#include "room/Trace.h"

#include "room/Terminal.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

class TraceFile {
public:
    TraceFile() {
        const char* path = std::getenv("ZENKARO_TRACE");
        if (!path || !*path) {
            return;
        }
        m_path = path;
        // Binary, so that each line ends in a line feed alone.
        m_file = std::fopen(path, "wb");
        if (!m_file) {
            stop("cannot open");
        }
    }
    ~TraceFile() {
        if (m_file) {
            std::fclose(m_file);
        }
    }
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    bool open() const { return m_file != nullptr; }

    void write(const std::string& line) {
        if (m_file && (std::fputs(line.c_str(), m_file) < 0 || std::fflush(m_file) != 0)) {
            stop("cannot write");
        }
    }

private:
    void stop(const char* what) {
        AfxSayLine(std::string("zenkaro: ") + what + " the trace '" + m_path +
                   "'; going on without it");
        if (m_file) {
            std::fclose(m_file);
        }
        m_file = nullptr;
    }

    std::string m_path;
    std::FILE* m_file = nullptr;
};

TraceFile& traceFile() {
    static TraceFile file;
    return file;
}

long long microsecondsNow() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

void AfxTrace(const char* event, const char* detail) {
    TraceFile& file = traceFile();
    if (!file.open()) {
        return;
    }
    std::string line = std::to_string(microsecondsNow()) + ' ' + event;
    if (detail) {
        line += ' ';
        line += detail;
    }
    line += '\n';
    file.write(line);
}

void AfxTrace(const char* event, long value) {
    if (traceFile().open()) {
        AfxTrace(event, std::to_string(value).c_str());
    }
}
