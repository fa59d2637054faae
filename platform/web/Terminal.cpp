// The page's console as the terminal: the browser gives the program its streams and shows
// standard error in its console, in UTF-8, the program's own encoding.
#include "room/Terminal.h"

#include <cstdio>

void AfxPrepareTerminal() {}

std::string AfxUtf8FromTerminal(const char* text) {
    return text;
}

std::string AfxTerminalFromUtf8(std::string_view text) {
    return std::string(text);
}

// The page gives the program its standard output, which the browser shows in its console.
bool AfxShowAnswer(std::string_view) {
    return false;
}

void AfxSayLine(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}
