// Starts a program right after noting the monotonic clock, so its trace times count from its exec.
//
//   launch STAMP-FILE PROGRAM [ARGUMENT...]   writes the clock in microseconds, then becomes
//   PROGRAM
//
// The clock is CLOCK_MONOTONIC, the one behind std::chrono::steady_clock, so the stamp can be set
// against the microsecond times of the programs' traces directly.
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

long long monotonicMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: launch STAMP-FILE PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    // The file is opened before the clock is read, so only the write itself falls in the interval.
    const int fd = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::fprintf(stderr, "launch: %s: %s\n", argv[1], std::strerror(errno));
        return 2;
    }
    char line[32];
    const int length = std::snprintf(line, sizeof line, "%lld\n", monotonicMicroseconds());
    const bool written = write(fd, line, static_cast<size_t>(length)) == length;
    close(fd);
    if (!written) {
        std::fprintf(stderr, "launch: %s: could not write the stamp\n", argv[1]);
        return 2;
    }
    execvp(argv[2], argv + 2);
    std::fprintf(stderr, "launch: %s: %s\n", argv[2], std::strerror(errno));
    return 127;
}
