// Writes the event trace's lines, which the seam makes, to the file named by ZENKARO_TRACE, one
// line at a time. When the file cannot be opened or written, one line says so and the program
// goes on without it.
#include "room/Trace.h"
#include "room/TraceLine.h"

#include "room/Terminal.h"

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

} // namespace

bool AfxTraceOpen() {
    return traceFile().open();
}

void AfxTraceWrite(const std::string& line) {
    traceFile().write(line);
}
