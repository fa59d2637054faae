// Writes the event trace's lines, which the seam makes, to the file named by ZENKARO_TRACE. The
// trace never holds up or ends the program: it is written without waiting, and when it cannot be
// opened or written one line on stderr says so and tracing stops.
#include "room/Trace.h"
#include "room/TraceLine.h"

#include "qt/Terminal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// How much the trace may hold back while a pipe's reader falls behind, before tracing stops.
constexpr std::size_t kMostHeldBack = 1 << 20;

class TraceFile {
public:
    // Opened on the first event; stays closed (and the trace free) when the variable is unset.
    TraceFile() {
        const char* path = std::getenv("ZENKARO_TRACE");
        if (!path || !*path) {
            return;
        }
        m_path = path;
        // Without waiting: opening a FIFO that nothing reads would otherwise block until
        // something does, and writing to a full pipe until its reader takes some.
        m_fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
        if (m_fd < 0) {
            stop("cannot open", errno == ENXIO ? "nothing reads that pipe" : std::strerror(errno));
            return;
        }
    }

    // At the end of the run, what a slow reader has not taken yet is given one more chance.
    ~TraceFile() {
        if (m_fd < 0) {
            return;
        }
        m_ending = true;
        flush();
        if (m_fd >= 0 && !m_heldBack.empty()) {
            stop("cannot finish", "its reader did not take the last lines");
        }
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }

    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    bool open() const { return m_fd >= 0; }

    void write(const std::string& line) {
        if (m_fd < 0) {
            return;
        }
        m_heldBack += line;
        flush();
        if (m_fd >= 0 && m_heldBack.size() > kMostHeldBack) {
            stop("cannot write", "its reader does not keep up");
        }
    }

private:
    // Writes what it can now; a full pipe keeps the rest for the next line.
    void flush() {
        while (m_fd >= 0 && !m_heldBack.empty()) {
            const ssize_t written = writeOnce();
            if (written > 0) {
                m_heldBack.erase(0, static_cast<std::size_t>(written));
            } else if (written < 0 && errno == EINTR) {
                continue;
            } else if (written < 0 && errno == EAGAIN) {
                return;
            } else if (written == 0) {
                // Nothing written and no error: errno still holds whatever failed before.
                stop("cannot write", "the file takes no more");
            } else {
                stop("cannot write", errno == EPIPE ? "its reader has gone" : std::strerror(errno));
            }
        }
    }

    // A pipe whose reader has gone fails with EPIPE: start-up has the program ignore SIGPIPE.
    ssize_t writeOnce() { return ::write(m_fd, m_heldBack.data(), m_heldBack.size()); }

    // Says once what went wrong and why, and ends the trace; the program goes on without it.
    void stop(const char* what, const char* why) {
        AfxSayLine(QStringLiteral("%1: %2 the trace '%3': %4%5")
                       .arg(AfxFromTerminal(program_invocation_short_name), QLatin1String(what),
                            AfxFromTerminal(m_path.c_str()), AfxFromTerminal(why),
                            m_ending ? QString() : QStringLiteral("; going on without it")));
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_fd = -1;
        m_heldBack.clear();
    }

    std::string m_path;
    int m_fd = -1;
    bool m_ending = false;  // the run is over
    std::string m_heldBack; // written lines a pipe has not taken yet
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
