// fork and exec of the test program itself, its output gathered through pipes.
#include "Subprocess.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs a second copy of the test program and reports what it printed and how it ended. RunSelf
// forks; the child adjusts its environment, redirects its output and executes its own binary,
// while the parent drains each pipe with readAll and only then collects the exit status.
std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

} // namespace

ChildResult RunSelf(const std::vector<std::string>& args,
                    const std::map<std::string, std::optional<std::string>>& env,
                    const char* stdoutFile) {
    int out[2];
    int err[2];
    ChildResult result;
    if (pipe(out) != 0 || pipe(err) != 0) {
        return result;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        for (const auto& [name, value] : env) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        const int file = stdoutFile ? open(stdoutFile, O_WRONLY) : -1;
        dup2(file >= 0 ? file : out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        close(out[0]);
        close(err[0]);
        std::vector<char*> argv{const_cast<char*>("platform_tests")};
        for (const std::string& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        // Reached only if execv fails. _exit ends the child without running the exit handlers or
        // flushing the buffers it copied from the parent.
        _exit(127);
    }
    // The parent must drop its own write ends, or the reads below would never see the end of the
    // data.
    close(out[1]);
    close(err[1]);
    // The child writes little, so reading one pipe to its end before the other cannot block it.
    result.out = readAll(out[0]);
    result.err = readAll(err[0]);
    close(out[0]);
    close(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.signalled = WIFSIGNALED(status);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
