// The terminal of a POSIX system: the standard descriptors kept open, the locale's encoding for
// what the program reads and writes, and its lines on standard error, written so that a standard
// error that nobody reads never holds the program up.
#include "posix/Terminal.h"

#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstring>
#include <mutex>

namespace {

// How long a line waits for a standard error that does not take it.
constexpr std::chrono::milliseconds kMoment{1000};

// Opens on /dev/null each of standard input, output and error that the program was started
// without. Otherwise the next file the program opens, the display connection among them, would
// take the closed one's number, and a line meant for standard error would be written into it.
void keepStandardDescriptorsOpen() {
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

// The locale's encoding when it is not UTF-8, the program's own: empty for UTF-8, and for the
// ASCII of the C locale, in which the program's UTF-8 is kept as it is.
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
std::string convert(const std::string& to, const std::string& from, std::string_view input,
                    std::string_view replacement, bool skipWholeCharacter) {
    iconv_t converter = iconv_open(to.c_str(), from.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return std::string(input);
    }
    std::string output;
    char buffer[256];
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    while (inLeft > 0) {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        output.append(buffer, static_cast<std::size_t>(out - buffer));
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
    output.append(buffer, static_cast<std::size_t>(out - buffer));
    iconv_close(converter);
    return output;
}

// Writes all the bytes to a descriptor that does not block, waiting for room no longer than a
// moment in all. False when they could not all be written.
bool writeWithin(int fd, bool socket, std::string_view bytes) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + kMoment;
    const char* data = bytes.data();
    std::size_t left = bytes.size();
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
bool writeStandardError(std::string_view bytes) {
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

void AfxPrepareTerminal() {
    keepStandardDescriptorsOpen();
    std::setlocale(LC_ALL, "");
    // A write to a pipe or socket whose other end has gone fails with EPIPE and raises SIGPIPE,
    // which would end the program with no word. The X library writes to the display connection
    // before it may have read that the server went away, so a lost display could end the program
    // by the signal instead of by the line that says so. Every writer of the program (the
    // display connection, the trace, the terminal's lines and the command line's answers)
    // handles EPIPE itself.
    std::signal(SIGPIPE, SIG_IGN);
}

std::string AfxUtf8FromTerminal(const char* text) {
    // Even in UTF-8 the bytes are read through the converter, which replaces what is not UTF-8.
    const std::string encoding = otherEncoding();
    return convert("UTF-8", encoding.empty() ? "UTF-8" : encoding, text, "\xEF\xBF\xBD", false);
}

std::string AfxTerminalFromUtf8(std::string_view text) {
    const std::string encoding = otherEncoding();
    if (encoding.empty()) {
        return std::string(text);
    }
    return convert(encoding + "//TRANSLIT", "UTF-8", text, "?", true);
}

void AfxSayLine(std::string_view line) {
    AfxSayTerminalLine(AfxTerminalFromUtf8(line) + '\n');
}

// Standard output is the one way here: AfxPrepareTerminal opens a closed one on /dev/null.
bool AfxShowAnswer(std::string_view) {
    return false;
}

void AfxSayTerminalLine(std::string_view bytes) {
    static std::mutex guard;
    static bool stuck = false;
    const std::lock_guard<std::mutex> lock(guard);
    if (!stuck && !writeStandardError(bytes)) {
        stuck = true;
    }
}
