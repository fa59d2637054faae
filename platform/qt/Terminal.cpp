// The terminal: the locale's encoding for what the program reads from the command line and
// writes, and the program's own lines on standard error, written so that a standard error that
// nobody reads never holds the program up.
#include "qt/Terminal.h"

#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstring>
#include <mutex>
#include <string>

namespace {

// How long a line waits for a standard error that does not take it.
constexpr std::chrono::milliseconds kMoment{1000};

// The locale's encoding when Qt does not write it itself: empty for UTF-8, and for the ASCII of
// the C locale, in which Qt's UTF-8 is kept, as Qt keeps it in every locale.
std::string otherEncoding() {
    const char* codeset = nl_langinfo(CODESET);
    if (!codeset || !*codeset || std::strcmp(codeset, "UTF-8") == 0 ||
        std::strcmp(codeset, "ANSI_X3.4-1968") == 0) {
        return {};
    }
    return codeset;
}

// Converts the bytes with iconv; a sequence it cannot convert is replaced and passed over (one
// byte when reading, one character when writing).
QByteArray convert(const std::string& to, const std::string& from, const QByteArray& input,
                   const QByteArray& replacement, bool skipWholeCharacter) {
    iconv_t converter = iconv_open(to.c_str(), from.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return input;
    }
    QByteArray output;
    char buffer[256];
    char* in = const_cast<char*>(input.constData());
    std::size_t inLeft = static_cast<std::size_t>(input.size());
    while (inLeft > 0) {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        output.append(buffer, static_cast<qsizetype>(out - buffer));
        if (result != static_cast<std::size_t>(-1) || errno == E2BIG) {
            continue;
        }
        output.append(replacement);
        do {
            ++in;
            --inLeft;
        } while (skipWholeCharacter && inLeft > 0 &&
                 (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
    }
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    iconv(converter, nullptr, nullptr, &out, &outLeft);
    output.append(buffer, static_cast<qsizetype>(out - buffer));
    iconv_close(converter);
    return output;
}

// Writes all the bytes to a descriptor that does not block, waiting for room no longer than a
// moment in all. False when they could not all be written.
bool writeWithin(int fd, bool socket, const QByteArray& bytes) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + kMoment;
    const char* data = bytes.constData();
    std::size_t left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written =
            socket ? ::send(fd, data, left, MSG_DONTWAIT | MSG_NOSIGNAL) : ::write(fd, data, left);
        if (written > 0) {
            data += written;
            left -= static_cast<std::size_t>(written);
            continue;
        }
        if (written < 0 && errno == EINTR) {
            continue;
        }
        const auto remaining =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (written < 0 && errno == EAGAIN && remaining.count() > 0) {
            pollfd room{fd, POLLOUT, 0};
            ::poll(&room, 1, static_cast<int>(remaining.count()));
            continue;
        }
        return false;
    }
    return true;
}

// Writes the bytes on standard error. A pipe is written through a description of its own that
// does not block, opened anew, so that the standard error the program shares with others keeps
// its own mode. False when the bytes could not be written.
bool writeStandardError(const QByteArray& bytes) {
    struct stat status {};
    if (::fstat(STDERR_FILENO, &status) != 0) {
        return false;
    }
    if (S_ISSOCK(status.st_mode)) {
        return writeWithin(STDERR_FILENO, true, bytes);
    }
    if (!S_ISFIFO(status.st_mode)) {
        return writeWithin(STDERR_FILENO, false, bytes);
    }
    const int pipe = ::open("/proc/self/fd/2", O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (pipe < 0) {
        // ENXIO: the pipe has no reader left. Without /proc, the pipe is written only when it has
        // room for the whole line, which a line shorter than PIPE_BUF then takes at once.
        pollfd room{STDERR_FILENO, POLLOUT, 0};
        return errno != ENXIO && bytes.size() <= PIPE_BUF &&
               ::poll(&room, 1, static_cast<int>(kMoment.count())) == 1 &&
               writeWithin(STDERR_FILENO, false, bytes);
    }
    const bool written = writeWithin(pipe, false, bytes);
    ::close(pipe);
    return written;
}

} // namespace

void AfxUseTerminalLocale() {
    std::setlocale(LC_ALL, "");
}

QString AfxFromTerminal(const char* text) {
    const std::string encoding = otherEncoding();
    if (encoding.empty()) {
        return QString::fromLocal8Bit(text);
    }
    return QString::fromUtf8(convert("UTF-8", encoding, QByteArray(text), "\xEF\xBF\xBD", false));
}

QByteArray AfxToTerminal(const QString& text) {
    const std::string encoding = otherEncoding();
    if (encoding.empty()) {
        return text.toLocal8Bit();
    }
    return convert(encoding + "//TRANSLIT", "UTF-8", text.toUtf8(), "?", true);
}

void AfxSayLine(const QString& line) {
    AfxSayTerminalLine(AfxToTerminal(line) + '\n');
}

void AfxSayTerminalLine(const QByteArray& bytes) {
    static std::mutex guard;
    static bool stuck = false;
    const std::lock_guard<std::mutex> lock(guard);
    if (!stuck && !writeStandardError(bytes)) {
        stuck = true;
    }
}
