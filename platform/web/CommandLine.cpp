// The page starts the program with no command line: there is nothing to answer or to refuse.
#include "qt/CommandLine.h"

std::string AfxCommandName(int, char**, const char* fallback) {
    return fallback ? fallback : "";
}

std::optional<int> AfxHandleCommandLine(int, char**, const char*, const char*, const char*) {
    return std::nullopt;
}
