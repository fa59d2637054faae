// The page as the window system: no command line to read, nothing to check or open, and the word
// of the program's end.
#include "web/StartUp.h"

#include "web/PageCalls.h"

#include <cstdio>

std::string AfxCommandName(int, char**, const char* fallback) {
    return fallback ? fallback : "";
}

// The page starts the program with no command line: there is nothing to answer or to refuse.
std::optional<int> AfxHandleCommandLine(int, char**, const char*, const char*, const char*) {
    return std::nullopt;
}

// The browser gives the program its streams and speaks UTF-8 on its console already.
void AfxPrepareProcess() {}

void AfxSayProblem(const std::string& command, const std::string& problem) {
    std::fprintf(stderr, "%s: %s\n", command.c_str(), problem.c_str());
}

// The page is always there, at the scale the browser gives it, and holds no file descriptors.
bool AfxCheckStart(const std::string&) {
    return true;
}

std::unique_ptr<AfxRunningWindowSystem> AfxStartWindowSystem(int, char**, const char*,
                                                             const std::string&) {
    return std::make_unique<AfxPageWindowSystem>();
}

AfxPageWindowSystem::~AfxPageWindowSystem() {
    zk_program_ended();
}

// The page gives no such warning: the browser finds each character a face of its own when the
// Song faces that the page asks for are missing.
void AfxSetMissingFontAdvice(const char*) {}
