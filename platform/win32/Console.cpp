// Standard streams on the starting console, what is written to a console, and the message box.
#include "win32/Console.h"

#include "win32/Utf16.h"

#include <windows.h>

namespace {

HANDLE handleOf(AfxStandardStream stream) {
    return GetStdHandle(stream == AfxStandardStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

bool leadsSomewhere(HANDLE handle) {
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

bool isConsole(HANDLE handle) {
    DWORD mode = 0;
    return leadsSomewhere(handle) && GetConsoleMode(handle, &mode);
}

} // namespace

// The console is written through its handle alone, never through the C run-time's streams:
// those were set up at start with nowhere to go, and Wine's run-time cannot open them again on
// the console (freopen of "CONOUT$" fails there).
void AfxAttachStartingConsole() {
    const bool output = AfxStreamLeadsSomewhere(AfxStandardStream::Output);
    const bool error = AfxStreamLeadsSomewhere(AfxStandardStream::Error);
    if ((output && error) || !AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;
    }
    // Attaching may leave the standard handles as they were; those that lead nowhere are given
    // the console's screen buffer.
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                       0, nullptr);
    if (console == INVALID_HANDLE_VALUE) {
        return;
    }
    if (!output && !isConsole(handleOf(AfxStandardStream::Output))) {
        SetStdHandle(STD_OUTPUT_HANDLE, console);
    }
    if (!error && !isConsole(handleOf(AfxStandardStream::Error))) {
        SetStdHandle(STD_ERROR_HANDLE, console);
    }
}

bool AfxStreamLeadsSomewhere(AfxStandardStream stream) {
    return leadsSomewhere(handleOf(stream));
}

bool AfxWriteToConsole(AfxStandardStream stream, std::string_view text) {
    const HANDLE handle = handleOf(stream);
    if (!isConsole(handle)) {
        return false;
    }
    const std::wstring wide = AfxWide(text);
    DWORD written = 0;
    return WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) &&
           written == wide.size();
}

unsigned AfxCommandLineCodePage() {
    return CP_ACP;
}

void AfxShowMessageBox(std::string_view text, AfxMessageKind kind) {
    const UINT icon = kind == AfxMessageKind::Problem ? MB_ICONERROR : MB_ICONINFORMATION;
    MessageBoxW(nullptr, AfxWide(text).c_str(), L"Vandrel - Zenkaro", MB_OK | icon);
}
