// The terminal on Windows: the starting process's console, or the pipe or file the streams lead
// to; a program started without either, by a double-click, shows its lines in a message box.
#include "room/Terminal.h"

#include "win32/Console.h"
#include "win32/Utf16.h"

#include <cstdio>

void AfxPrepareTerminal() {
    AfxAttachStartingConsole();
}

std::string AfxUtf8FromTerminal(const char* text) {
    return AfxUtf8FromCodePage(text ? text : "", AfxCommandLineCodePage());
}

std::string AfxTerminalFromUtf8(std::string_view text) {
    return AfxCodePageFromUtf8(text, AfxStandardCodePage());
}

void AfxSayLine(std::string_view line) {
    if (!AfxStandardErrorLeadsSomewhere()) {
        AfxShowMessageBox(line);
        return;
    }
    const std::string bytes = AfxTerminalFromUtf8(line) + '\n';
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
    std::fflush(stderr);
}
