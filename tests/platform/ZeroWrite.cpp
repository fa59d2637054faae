// A preloaded stand-in for write() that writes nothing and reports no error on the one file that
// ZERO_WRITE_PATH names, as some devices and file systems do; every other write goes through.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool namesTheFile(int fd) {
    const char* path = std::getenv("ZERO_WRITE_PATH");
    if (!path) {
        return false;
    }
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t length = readlink(link, target, sizeof target - 1);
    if (length < 0) {
        return false;
    }
    target[length] = '\0';
    return std::strcmp(target, path) == 0;
}

} // namespace

extern "C" ssize_t write(int fd, const void* buffer, size_t count) {
    using Write = ssize_t (*)(int, const void*, size_t);
    static const Write real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
    if (count > 0 && namesTheFile(fd)) {
        return 0;
    }
    return real(fd, buffer, count);
}
