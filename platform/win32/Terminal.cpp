// The terminal on Windows: the starting process's console, or the pipe or file the streams lead
// to; a program started without either, by a double-click, shows its lines in a message box.
#include "room/Terminal.h"

#include "win32/Console.h"
#include "win32/Utf16.h"

#include <windows.h>

#include <cstdio>

void AfxPrepareTerminal() {
    AfxAttachStartingConsole();
}

std::string AfxUtf8FromTerminal(const char* text) {
    return AfxUtf8FromCodePage(text ? text : "", AfxCommandLineCodePage());
}

// What reaches standard output and error through the C run-time goes to a pipe or a file, which
// take UTF-8; a console is written in UTF-16 (AfxWriteToConsole).
std::string AfxTerminalFromUtf8(std::string_view text) {
    return std::string(text);
}

void AfxSayLine(std::string_view line) {
    if (!AfxStreamLeadsSomewhere(AfxStandardStream::Error)) {
        AfxShowMessageBox(line, AfxMessageKind::Problem);
        return;
    }
    const std::string text = std::string(line) + '\n';
    if (!AfxWriteToConsole(AfxStandardStream::Error, text)) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fflush(stderr);
    }
}

bool AfxShowAnswer(std::string_view text) {
    if (AfxStreamLeadsSomewhere(AfxStandardStream::Output)) {
        return AfxWriteToConsole(AfxStandardStream::Output, text);
    }
    // A box ends where its text does; the line end a terminal wants is no part of it.
    while (text.ends_with('\n')) {
        text.remove_suffix(1);
    }
    AfxShowMessageBox(text, AfxMessageKind::Answer);
    return true;
}
