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

// The line is written as it stands rather than formatted, which keeps printf out of the program.
void AfxSayLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputs("\n", stderr);
}
