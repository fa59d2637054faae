// Standard streams on the starting console, their code page, and the message box.
#include "win32/Console.h"

#include "win32/Utf16.h"

#include <windows.h>

#include <cstdio>

namespace {

bool leadsSomewhere(DWORD stream) {
    HANDLE handle = GetStdHandle(stream);
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

void AfxAttachStartingConsole() {
    const bool output = leadsSomewhere(STD_OUTPUT_HANDLE);
    const bool error = leadsSomewhere(STD_ERROR_HANDLE);
    if ((output && error) || !AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;
    }
    if (!output) {
        std::freopen("CONOUT$", "w", stdout);
    }
    if (!error) {
        std::freopen("CONOUT$", "w", stderr);
    }
}

bool AfxStandardErrorLeadsSomewhere() {
    return leadsSomewhere(STD_ERROR_HANDLE);
}

unsigned AfxStandardCodePage() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) ? GetConsoleOutputCP() : CP_UTF8;
}

unsigned AfxCommandLineCodePage() {
    return CP_ACP;
}

void AfxShowMessageBox(std::string_view line) {
    MessageBoxW(nullptr, AfxWide(line).c_str(), L"Vandrel - Zenkaro", MB_OK | MB_ICONERROR);
}
