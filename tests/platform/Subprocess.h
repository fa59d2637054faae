// Runs this test program again as a child process, to watch what a whole run prints and returns.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

struct ChildResult {
    int exitCode = -1;      // -1 when the child did not exit normally
    bool signalled = false; // killed by a signal, as an abort or a crash would be
    std::string out;
    std::string err;
};

// Runs /proc/self/exe with the arguments; env entries with a value are set, those without are
// removed. With stdoutFile, the child writes its standard output to that file instead.
ChildResult RunSelf(const std::vector<std::string>& args,
                    const std::map<std::string, std::optional<std::string>>& env,
                    const char* stdoutFile = nullptr);
